; The Windows installer: quelmar.exe with its name databases under Program Files, a Start-menu
; entry, the .hero, .race and .class files opened by Quelmar, and an uninstaller that takes
; all of it away again. Built by the Windows build (packaging/windows/CMakeLists.txt), which
; defines VERSION, EXE, DATA, ICON, OUTFILE and TYPE_ICONS.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define APP "Quelmar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; File types are machine-wide, as the program is.
!define CLASSES "Software\Classes"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1051 "ProductName" "${APP}"
VIAddVersionKey /LANG=1051 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "FileDescription" "Inštalácia programu ${APP} ${VERSION}"
VIAddVersionKey /LANG=1051 "LegalCopyright" "${APP}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quelmar.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovak"

; ext, ProgID, description, icon (a path with its index)
!macro Associate EXT PROGID TEXT ICONREF
  WriteRegStr HKLM "${CLASSES}\.${EXT}" "" "${PROGID}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}" "" "${TEXT}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\DefaultIcon" "" "${ICONREF}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\quelmar.exe" "%1"'
!macroend

; Another program may have taken the extension since: then only our ProgID goes.
!macro Unassociate EXT PROGID
  ReadRegStr $0 HKLM "${CLASSES}\.${EXT}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "${CLASSES}\.${EXT}" ""
  ${EndIf}
  DeleteRegKey /ifempty HKLM "${CLASSES}\.${EXT}"
  DeleteRegKey HKLM "${CLASSES}\${PROGID}"
!macroend

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=quelmar.exe" "${EXE}"
  SetOutPath "$INSTDIR\data"
  File "${DATA}\*.name"
  SetOutPath "$INSTDIR\icons"
  File "${TYPE_ICONS}\*.ico"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quelmar.exe" "" "$INSTDIR\quelmar.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quelmar.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  !insertmacro Associate hero Quelmar.Hero "Postava (Quelmar)" "$INSTDIR\icons\hero.ico,0"
  !insertmacro Associate race Quelmar.Race "Rasa (Quelmar)" "$INSTDIR\icons\race.ico,0"
  !insertmacro Associate class Quelmar.Class "Povolanie (Quelmar)" "$INSTDIR\icons\class.ico,0"
  ; Explorer shows the new icons without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\quelmar.exe"
  Delete "$INSTDIR\data\*.name"
  RMDir "$INSTDIR\data"
  Delete "$INSTDIR\icons\*.ico"
  RMDir "$INSTDIR\icons"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only if empty: files the user put there stay.
  RMDir "$INSTDIR"

  !insertmacro Unassociate hero Quelmar.Hero
  !insertmacro Unassociate race Quelmar.Race
  !insertmacro Unassociate class Quelmar.Class
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

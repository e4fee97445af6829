; The Windows installer: quelmar.exe with its name databases under Program Files, a Start-menu
; entry, the .hero, .race and .class files opened by Quelmar, and an uninstaller that takes
; all of it away again. Built by the Windows build (packaging/windows/CMakeLists.txt), which
; defines VERSION, EXE, DATA, ICON, OUTFILE, TYPE_ICONS and FONT_LICENCE (the licence of the
; font quelmar.exe carries, installed beside it).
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

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quelmar.exe"

; The language asked for at the start. It asks in the system's language if that is one of the
; three, else in Slovak, the first; the uninstaller speaks the one chosen, kept in the
; uninstall key, which goes with it. All three are offered whatever the system's code page:
; the installer is Unicode.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_LANGDLL_WINDOWTITLE "$(LanguageTitle)"
!define MUI_LANGDLL_INFO "$(LanguageQuestion)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString LanguageTitle ${LANG_SLOVAK} "Jazyk inštalácie"
LangString LanguageTitle ${LANG_CZECH} "Jazyk instalace"
LangString LanguageTitle ${LANG_ENGLISH} "Installer Language"
LangString LanguageQuestion ${LANG_SLOVAK} "Vyberte jazyk inštalácie:"
LangString LanguageQuestion ${LANG_CZECH} "Vyberte jazyk instalace:"
LangString LanguageQuestion ${LANG_ENGLISH} "Please select the installer's language:"
; What Explorer calls our files.
LangString TypeHero ${LANG_SLOVAK} "Postava (Quelmar)"
LangString TypeHero ${LANG_CZECH} "Postava (Quelmar)"
LangString TypeHero ${LANG_ENGLISH} "Hero (Quelmar)"
LangString TypeRace ${LANG_SLOVAK} "Rasa (Quelmar)"
LangString TypeRace ${LANG_CZECH} "Rasa (Quelmar)"
LangString TypeRace ${LANG_ENGLISH} "Race (Quelmar)"
LangString TypeClass ${LANG_SLOVAK} "Povolanie (Quelmar)"
LangString TypeClass ${LANG_CZECH} "Povolání (Quelmar)"
LangString TypeClass ${LANG_ENGLISH} "Class (Quelmar)"

VIProductVersion "${VERSION}.0.0"
!macro VersionKeys LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "${APP}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "${APP}"
!macroend
!insertmacro VersionKeys ${LANG_SLOVAK} "Inštalácia programu ${APP} ${VERSION}"
!insertmacro VersionKeys ${LANG_CZECH} "Instalace programu ${APP} ${VERSION}"
!insertmacro VersionKeys ${LANG_ENGLISH} "${APP} ${VERSION} Setup"

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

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
  File "/oname=LiberationSans-LICENSE.txt" "${FONT_LICENCE}"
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

  !insertmacro Associate hero Quelmar.Hero "$(TypeHero)" "$INSTDIR\icons\hero.ico,0"
  !insertmacro Associate race Quelmar.Race "$(TypeRace)" "$INSTDIR\icons\race.ico,0"
  !insertmacro Associate class Quelmar.Class "$(TypeClass)" "$INSTDIR\icons\class.ico,0"
  ; Explorer shows the new icons without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\quelmar.exe"
  Delete "$INSTDIR\LiberationSans-LICENSE.txt"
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

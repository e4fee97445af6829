#include "toolkit/wx/Translations.h"

#include <map>
#include <memory>
#include <utility>

#include "i18n/Translate.h"
#include "toolkit/wx/WxText.h"

#include <wx/arrstr.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace tk::wx {
namespace {

constexpr const char* kDomain = "quelmar";

// The program's catalogue comes from memory; every other domain (wx's own) from the files the
// system or the installed program has.
class Loader : public wxTranslationsLoader {
 public:
  Loader(wxString language, std::string_view catalogue)
      : language_(std::move(language)), catalogue_(catalogue) {}

  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
    if (domain != kDomain) return files_.LoadCatalog(domain, language);
    if (language != language_ || catalogue_.empty()) return nullptr;
    return wxMsgCatalog::CreateFromData(
        wxScopedCharBuffer::CreateNonOwned(catalogue_.data(), catalogue_.size()), domain);
  }

  wxArrayString GetAvailableTranslations(const wxString& domain) const override {
    if (domain != kDomain) return files_.GetAvailableTranslations(domain);
    wxArrayString languages;
    if (!catalogue_.empty()) languages.push_back(language_);
    return languages;
  }

 private:
  wxString language_;
  std::string_view catalogue_;
  wxFileTranslationsLoader files_;
};

}  // namespace

void UseLanguage(std::string_view language, std::string_view catalogue) {
  const wxString name = wxString::FromUTF8(language.data(), language.size());
  auto* translations = new wxTranslations;
  translations->SetLoader(new Loader(name, catalogue));
  translations->SetLanguage(name);
  translations->AddCatalog(kDomain, wxLANGUAGE_SLOVAK);
  wxTranslations::Set(translations);

  // Looked up once each, then kept as UTF-8: the same text is asked for again at every show.
  auto found = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  i18n::SetLookup([found](std::string_view context,
                          std::string_view source) -> const std::string* {
    std::string key(context);
    key += '\x04';
    key += source;
    if (auto it = found->find(key); it != found->end()) return &it->second;
    wxTranslations* current = wxTranslations::Get();
    if (!current) return nullptr;
    const wxString* text = current->GetTranslatedString(
        wxString::FromUTF8(source.data(), source.size()), kDomain,
        wxString::FromUTF8(context.data(), context.size()));
    if (!text) return nullptr;
    return &found->emplace(std::move(key), FromWx(*text)).first->second;
  });
}

void UseWxCatalogue() {
  // wx's own texts are English at their source; its catalogues are files of the system or of
  // the installed program, found through the paths that only a running wxApp knows.
  if (wxTranslations* translations = wxTranslations::Get()) translations->AddStdCatalog();
}

std::string SystemLanguage() {
#ifdef __WXMSW__
  const int language = wxUILocale::GetSystemLanguage();
  if (language == wxLANGUAGE_UNKNOWN || language == wxLANGUAGE_DEFAULT) return {};
  return FromWx(wxUILocale::GetLanguageCanonicalName(language));
#else
  // Elsewhere the environment is the user's choice, read by the program itself.
  return {};
#endif
}

}  // namespace tk::wx

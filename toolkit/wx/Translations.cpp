#include "toolkit/wx/Translations.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/Translate.h"
#include "toolkit/wx/WxCatalogues.h"
#include "toolkit/wx/WxText.h"

#include <wx/arrstr.h>
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <wx/version.h>

namespace tk::wx {
namespace {

constexpr const char* kDomain = "quelmar";
// wx's own texts that the program's windows show, by their English originals, translated as
// the program words them; searched before wx's own catalogue.
constexpr const char* kWxDomain = "quelmar-wx";

// The language of a domain's msgids is given to wx as unknown: wx names a wxLanguage only
// through its table of every language, which takes longer to build than the rest of the
// catalogues' setup, and the language is set explicitly, so wx never picks one by it.
constexpr wxLanguage kMsgIdLanguage = wxLANGUAGE_UNKNOWN;

// The catalogue the build embedded for this domain and language, if any.
std::string_view EmbeddedWxCatalogue(const wxString& domain, const wxString& language) {
  return WxCatalogue(FromWx(domain) + ":" + FromWx(language));
}

wxMsgCatalog* FromMemory(std::string_view bytes, const wxString& domain) {
  return wxMsgCatalog::CreateFromData(
      wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
}

// The program's catalogue and those of wx's texts come from memory; a domain the program does
// not carry (wx's own on Linux) from the files the system has.
class Loader : public wxTranslationsLoader {
 public:
  Loader(wxString language, std::string_view catalogue)
      : language_(std::move(language)), catalogue_(catalogue) {}

  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
    if (domain == kDomain) {
      if (language != language_ || catalogue_.empty()) return nullptr;
      return FromMemory(catalogue_, domain);
    }
    if (std::string_view embedded = EmbeddedWxCatalogue(domain, language); !embedded.empty()) {
      return FromMemory(embedded, domain);
    }
    return files_.LoadCatalog(domain, language);
  }

  wxArrayString GetAvailableTranslations(const wxString& domain) const override {
    wxArrayString languages;
    if (domain == kDomain) {
      if (!catalogue_.empty()) languages.push_back(language_);
      return languages;
    }
    if (!EmbeddedWxCatalogue(domain, language_).empty()) languages.push_back(language_);
    for (const wxString& language : files_.GetAvailableTranslations(domain)) {
      languages.push_back(language);
    }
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
  translations->AddCatalog(kDomain, kMsgIdLanguage);
  wxTranslations::Set(translations);

  // In the source language no text has a translation to look up.
  if (catalogue.empty()) {
    i18n::SetLookup({});
    return;
  }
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
  wxTranslations* translations = wxTranslations::Get();
  if (!translations) return;
  // wx's own texts are English at their source. Its catalogue is the system's file where there
  // is one (found through the paths that only a running wxApp knows), else the program's copy;
  // the texts the program's windows show come from its own catalogue, added last, so searched
  // first. Neither exists for English.
  // As AddStdCatalog, which would name the msgids' language.
  if (!translations->AddCatalog("wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION),
                                kMsgIdLanguage)) {
    translations->AddCatalog("wxstd", kMsgIdLanguage);
  }
  translations->AddCatalog(kWxDomain, kMsgIdLanguage);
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

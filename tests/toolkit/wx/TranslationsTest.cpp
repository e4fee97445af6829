// wxWidgets' own texts in the program's language: those the program's windows show from the
// catalogue it carries, everything else from wx's own (the system's file on Linux, the copy
// inside the program on Windows, which has no such file).

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/translation.h>

#include <string>

#include "i18n/Translate.h"
#include "toolkit/wx/Translations.h"
#include "toolkit/wx/WxText.h"

namespace {

std::string Wx(const char* english) { return tk::wx::FromWx(wxGetTranslation(english)); }

TEST(WxTranslations, WxsOwnTextsFollowTheLanguage) {
  wxInitializer wx;
  ASSERT_TRUE(wx.IsOk());
  const struct {
    const char* language;
    const char* pageOf;
    const char* firstPage;
    const char* cancel;
    // A text only wx's own catalogue has.
    const char* save;
  } cases[] = {
#ifdef _WIN32
      {"sk", "Strana %d z %d", "Prvá strana", "&Zrušiť", "&Uložiť"},
#else
      // The system has no Slovak catalogue of wx's.
      {"sk", "Strana %d z %d", "Prvá strana", "&Zrušiť", "&Save"},
#endif
      // Where wx's catalogue words it otherwise ("&Storno"), the program's wording wins.
      {"cs", "Strana %d z %d", "První strana", "&Zrušit", "&Uložit"},
      {"en", "Page %d of %d", "First page", "&Cancel", "&Save"},
  };
  for (const auto& c : cases) {
    tk::wx::UseLanguage(c.language, {});
    tk::wx::UseWxCatalogue();
    EXPECT_EQ(Wx("Page %d of %d"), c.pageOf) << c.language;
    EXPECT_EQ(Wx("First page"), c.firstPage) << c.language;
    EXPECT_EQ(Wx("&Cancel"), c.cancel) << c.language;
    EXPECT_EQ(Wx("&Save"), c.save) << c.language;
  }
  wxTranslations::Set(nullptr);
  i18n::SetLookup({});
}

}  // namespace

/*
 * Checks how Format fills %s placeholders, and how _ and C_ find a translation through a
 * replaceable lookup, falling back to the source text.
 */
#include "i18n/Translate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(FormatTest, FillsEachPlaceholderInOrder) {
  struct Case {
    const char* pattern;
    // Views only: the arrays behind these lists live as long as `cases`, which is initialised in
    // place.
    std::initializer_list<std::string_view> arguments;
    const char* text;
  } cases[] = {
      {"Hrdina %s nie je uložený.", {"Boromir"}, "Hrdina Boromir nie je uložený."},
      {"od %s do %s", {"20", "5000"}, "od 20 do 5000"},
      {"100%% z %s", {"7"}, "100% z 7"},
      // An argument is never read as a pattern.
      {"%s", {"%s%%"}, "%s%%"},
      // A translation that lost or gained a placeholder shows what it can.
      {"%s a %s", {"jeden"}, "jeden a "},
      {"bez", {"navyše"}, "bez"},
      {"koniec %", {}, "koniec %"},
  };
  for (const Case& c : cases) EXPECT_EQ(i18n::Format(c.pattern, c.arguments), c.text) << c.pattern;
}

TEST(TranslateTest, ShowsTheSourceWithoutACatalogueOrAnEntry) {
  EXPECT_EQ(_("Sila"), "Sila");
  const std::map<std::string, std::string> catalogue = {{"Sila", "Strength"},
                                                        {std::string("pohlavie\x04muž"), "male"}};
  // The lookup returns pointers into `catalogue`, held by reference, so it must not outlive the
  // map.
  i18n::Lookup previous = i18n::SetLookup(
      [&catalogue](std::string_view context, std::string_view source) -> const std::string* {
        // ("pohlavie", "muž") becomes "pohlavie\x04muž"; an empty context adds no separator.
        std::string key = context.empty() ? std::string(source)
                                          : std::string(context) + '\x04' + std::string(source);
        auto it = catalogue.find(key);
        return it == catalogue.end() ? nullptr : &it->second;
      });
  EXPECT_EQ(_("Sila"), "Strength");
  EXPECT_EQ(_("Obratnosť"), "Obratnosť");
  EXPECT_EQ(C_("pohlavie", "muž"), "male");
  // The entry exists only under its context, so the bare key misses.
  EXPECT_EQ(_("muž"), "muž");
  // EXPECT failures do not return early, so the earlier lookup is put back even then.
  i18n::SetLookup(std::move(previous));
  EXPECT_EQ(_("Sila"), "Sila");
}

}  // namespace

// Focus control and value queries: float values with six decimals, bodies
// ending with "&", and the value answer's required elements.
#include <cstring>
#include <string>

#include "messages/traffic/FocusMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

std::string ValueAnswer(const char* zoom, bool withId, bool withStatue) {
  std::string body = "<body>";
  if (withId) body += "<id>a&lt;b&amp;c</id>";
  body += std::string("<zoom>") + zoom + "</zoom><focus>1.5</focus><channelno>2</channelno>";
  if (withStatue) body += "<statue>1</statue>";
  return body + "</body>";
}

TEST(FocusMessages, Goldens) {
  const Golden rows[] = {
      {"new control: five pairs ending with &", 2164, true, nullptr, "", kForm,
       "focuseControl=0&id=&focus=0.000000&zoom=0.000000&channelno=0&"},
      {"control: focus before zoom", 2164, true,
       [](KGMMessage* m) {
         auto& c = As<KGMCUFocuseControlRequest>(m);
         c.focuseControl = 3;
         std::strcpy(c.id, "cam");
         c.focus = 1.5f;
         c.zoom = -2.25f;
         c.channelno = 1;
       },
       "", kForm, "focuseControl=3&id=cam&focus=1.500000&zoom=-2.250000&channelno=1&"},
      {"new value query", 2162, true, nullptr, "", kForm, "id=&channelno=0&"},
      {"value answer: zoom before focus, escaped id", 2162, false,
       [](KGMMessage* m) {
         auto& v = As<KGMCUGetFocuseControlValueResponse>(m);
         std::strcpy(v.id, "a<b&c");
         v.zoom = 2.25f;
         v.statue = 4;
       },
       kOkLine, kXml,
       XmlBody({{"id", "a&lt;b&amp;c"}, {"zoom", "2.250000"}, {"focus", "0.000000"},
                {"channelno", "0"}, {"statue", "4"}})},
      {"control answer", 2164, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(FocusMessages, Decodes) {
  const Decoded rows[] = {
      {"control: zoom 2.25, focus a word", 2164, true, "zoom=2.25&focus=abc&focuseControl=5",
       kWhole,
       [](KGMMessage* m) {
         auto& c = As<KGMCUFocuseControlRequest>(m);
         EXPECT_FLOAT_EQ(2.25f, c.zoom);
         EXPECT_FLOAT_EQ(0.0f, c.focus);
         EXPECT_EQ(5u, c.focuseControl);
       },
       -1, [](KGMMessage* m) { As<KGMCUFocuseControlRequest>(m).focus = 8; }},
      {"value query: id cut to 63", 2162, true, "id=" + std::string(70, 'i') + "&channelno=3&",
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(63, 'i'), As<KGMCUGetFocuseControlValueRequest>(m).id);
         EXPECT_EQ(3u, As<KGMCUGetFocuseControlValueRequest>(m).channelno);
       }},
      {"value answer: the escaped id comes back", 2162, false, ValueAnswer("2.25", true, true),
       kWhole,
       [](KGMMessage* m) {
         auto& v = As<KGMCUGetFocuseControlValueResponse>(m);
         EXPECT_STREQ("a<b&c", v.id);
         EXPECT_FLOAT_EQ(2.25f, v.zoom);
         EXPECT_FLOAT_EQ(1.5f, v.focus);
         EXPECT_EQ(1u, v.statue);
       }},
      {"value answer without id keeps it", 2162, false, ValueAnswer("1", false, true), kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("old", As<KGMCUGetFocuseControlValueResponse>(m).id); },
       -1,
       [](KGMMessage* m) { std::strcpy(As<KGMCUGetFocuseControlValueResponse>(m).id, "old"); }},
      {"value answer: empty zoom keeps it", 2162, false, ValueAnswer("", true, true), kWhole,
       [](KGMMessage* m) { EXPECT_FLOAT_EQ(7.0f, As<KGMCUGetFocuseControlValueResponse>(m).zoom); },
       -1, [](KGMMessage* m) { As<KGMCUGetFocuseControlValueResponse>(m).zoom = 7; }},
      {"value answer without statue", 2162, false, ValueAnswer("1", true, false), -1, nullptr},
      {"control: short body", 2164, true, "id=1", -1, nullptr, 30},
      {"control answer: short body", 2164, false, "x", -1, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

}  // namespace

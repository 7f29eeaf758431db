#include "messaging/CXmlDoc.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs `op` and returns the text it threw ("" when it did not throw).
std::string Thrown(const std::function<void()>& op) {
  try {
    op();
  } catch (const std::string& message) {
    return message;
  } catch (...) {
    return "<not a string>";
  }
  return "";
}

const char kList[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<list count=\"2\">\n"
    "  <item>\n"
    "    <id>-1</id>\n"
    "    <name>a&lt;b</name>\n"
    "    <Time>1700000000000</Time>\n"
    "  </item>\n"
    "  <item kind=\"x\">\n"
    "    <id>7</id>\n"
    "    <name></name>\n"
    "  </item>\n"
    "</list>\n";

TEST(CXmlDocTest, EncoderBuildsTheListText) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("list");
  doc.setAttrUInt("count", 2);
  doc.newChild("item");
  doc.setInt("id", -1);
  doc.set_string("name", "a<b");
  doc.setTime(1700000000000LL);
  doc.popNode();
  doc.newChild("item");
  doc.setAttrValue("kind", "x");
  doc.setUInt("id", 7);
  doc.set_string("name", "");
  doc.popNode();
  doc.popNode();
  std::string text;
  doc.saveString(text, 5120, 10485760);
  EXPECT_EQ(text, kList);
}

TEST(CXmlDocTest, DecoderWalksTheList) {
  CXmlDoc doc;
  doc.loadString(kList);
  EXPECT_TRUE(doc.hasChild("list"));
  EXPECT_FALSE(doc.hasChild("item"));
  doc.findChild("list");
  EXPECT_EQ(doc.getAttrValue("count"), "2");
  EXPECT_EQ(doc.getAttrString("count"), "2");
  doc.findChild("item");
  EXPECT_EQ(doc.getInt("id"), -1);
  EXPECT_EQ(doc.getString("name"), "a<b");
  EXPECT_EQ(doc.getTime(), 1700000000000LL);
  EXPECT_EQ(doc.getInt64("Time"), 1700000000000LL);
  ASSERT_TRUE(doc.findNext("item"));
  EXPECT_EQ(doc.getAttrValue("kind"), "x");
  EXPECT_EQ(doc.getUInt("id"), 7u);
  EXPECT_EQ(doc.getString("name"), "");
  EXPECT_EQ(Thrown([&] { doc.getInt("name"); }), "NONE firstChild found for item=name");
  EXPECT_FALSE(doc.findNext("item"));
  EXPECT_EQ(doc.getUInt("id"), 7u) << "cursor stays on the last record";
  doc.popNode();
  EXPECT_EQ(doc.getAttrValue("count"), "2");
  doc.popNode();
  EXPECT_TRUE(doc.hasChild("list")) << "back at the document level";
  EXPECT_EQ(Thrown([&] { doc.popNode(); }), "node stack is empty");
}

TEST(CXmlDocTest, ClosedAndOpenedStates) {
  CXmlDoc closed;
  const std::vector<std::function<void()>> ops = {
      [&] { std::string s; closed.saveString(s, 16, 64); },
      [&] { closed.findChild("a"); },
      [&] { closed.findNext("a"); },
      [&] { closed.popNode(); },
      [&] { closed.newChild("a"); },
      [&] { closed.hasChild("a"); },
      [&] { closed.getAttrValue("a"); },
      [&] { closed.setAttrValue("a", "1"); },
      [&] { closed.setAttrInt("a", 1); },
      [&] { closed.getString("a"); },
      [&] { closed.set_string("a", "1"); },
      [&] { closed.getInt("a"); },
      [&] { closed.getUInt("a"); },
      [&] { closed.getInt64("a"); },
      [&] { closed.setInt64("a", 1); },
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(Thrown(ops[i]), "xml doc is not opened") << "operation " << i;
  }

  CXmlDoc built;
  built.open("1.0", "UTF-8", "");
  EXPECT_EQ(Thrown([&] { built.open("1.0", "UTF-8", ""); }), "xml doc is already opened");
  EXPECT_EQ(Thrown([&] { built.loadString("<a/>"); }), "xml doc is already opened");

  CXmlDoc loaded;
  loaded.loadString("<a/>");
  EXPECT_EQ(Thrown([&] { loaded.open("1.0", "UTF-8", ""); }), "xml doc is already opened");
}

TEST(CXmlDocTest, FailedLoadLeavesTheDocumentClosedAndUsable) {
  const char* bad[] = {"", "no xml", "<a><b></a>", "<a"};
  for (const char* text : bad) {
    CXmlDoc doc;
    EXPECT_EQ(Thrown([&] { doc.loadString(text); }), "loadString parse failed") << text;
    EXPECT_EQ(Thrown([&] { doc.findChild("a"); }), "xml doc is not opened") << text;
    doc.loadString("<r><v>3</v></r>");
    doc.findChild("r");
    EXPECT_EQ(doc.getInt("v"), 3) << "nothing of the failed text is left";
    doc.popNode();
    EXPECT_EQ(Thrown([&] { doc.popNode(); }), "node stack is empty");
  }
}

TEST(CXmlDocTest, ErrorTexts) {
  CXmlDoc doc;
  doc.loadString("<r a=\"\"><item><sub>s</sub></item><empty/></r>");
  // At the document level.
  const struct {
    std::function<void()> op;
    const char* message;
  } atDocument[] = {
      {[&] { doc.findChild("x"); }, "x not found"},
      {[&] { doc.findNext("r"); }, "current node is NULL when found next which name=r"},
      {[&] { doc.getAttrValue("a"); }, "current node is NULL when getAttrValue,attr=a"},
      {[&] { doc.setAttrValue("a", "1"); }, "current node is NULL when setAttrValue,attr=a"},
      {[&] { doc.setAttrUInt("a", 1); }, "current node is NULL when setAttrValue,attr=a"},
      {[&] { doc.getString("r"); }, "current node is NULL when get string value,item=r"},
      {[&] { doc.getInt64("r"); }, "current node is NULL when get string value,item=r"},
      {[&] { doc.getInt("r"); }, "current node is NULL when get int value,item=r"},
      {[&] { doc.getUInt("r"); }, "current node is NULL when get int value,item=r"},
      {[&] { doc.set_string("r", "v"); }, "current node is NULL when set_string,item=r"},
      {[&] { doc.setInt("r", 1); }, "current node is NULL when set_string,item=r"},
      {[&] { doc.findChild(nullptr); }, "nodeName is NULL"},
      {[&] { doc.findNext(nullptr); }, "nodeName is NULL"},
      {[&] { doc.hasChild(nullptr); }, "nodeName is NULL"},
      {[&] { doc.newChild(nullptr); }, "item name is NULL"},
  };
  for (const auto& c : atDocument) EXPECT_EQ(Thrown(c.op), c.message);

  doc.findChild("r");
  const struct {
    std::function<void()> op;
    const char* message;
  } onRoot[] = {
      {[&] { doc.findChild("missing"); }, "missing not found"},
      {[&] { doc.getAttrValue("b"); }, "could not found attr,item=b"},
      {[&] { doc.getString("missing"); }, "not found item =missing"},
      {[&] { doc.getInt("missing"); }, "not found item =missing"},
      {[&] { doc.getUInt("missing"); }, "not found item =missing"},
      {[&] { doc.getInt("empty"); }, "NONE firstChild found for item=empty"},
      {[&] { doc.getUInt("empty"); }, "NONE firstChild found for item=empty"},
      {[&] { doc.getString(nullptr); }, "item name is NULL"},
      {[&] { doc.getAttrValue(nullptr); }, "item name is NULL"},
      {[&] { doc.set_string(nullptr, "v"); }, "item name is NULL"},
      {[&] { doc.set_string("v", nullptr); }, "item value is NULL"},
      {[&] { doc.setAttrValue("v", nullptr); }, "item value is NULL"},
  };
  for (const auto& c : onRoot) EXPECT_EQ(Thrown(c.op), c.message);

  // Cursor unchanged after all those throws; plain reads work.
  EXPECT_EQ(doc.getAttrValue("a"), "");
  EXPECT_EQ(doc.getString("empty"), "");
  EXPECT_EQ(doc.getString("item"), "sub") << "an element child gives its name";
  EXPECT_TRUE(doc.hasChild("item"));
}

TEST(CXmlDocTest, SetStringReplacesTheFirstItem) {
  CXmlDoc doc;
  doc.open("1.0", "", "");
  doc.newChild("r");
  doc.set_string("v", "1");
  doc.set_string("v", "2");
  doc.setAttrInt("n", -4);
  doc.setAttrInt("n", 5);
  // An item whose first child is an element keeps that element.
  doc.newChild("box");
  doc.newChild("inner");
  doc.popNode();
  doc.popNode();
  doc.set_string("box", "t");
  EXPECT_EQ(doc.getString("box"), "t");
  doc.popNode();
  std::string text;
  doc.saveString(text, 16, 4096);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" ?>\n"
            "<r n=\"5\">\n"
            "  <v>2</v>\n"
            "  <box>t\n"
            "    <inner />\n"
            "  </box>\n"
            "</r>\n");
}

TEST(CXmlDocTest, SaveStringGrowsUpToTheMaximum) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("r");
  doc.set_string("v", std::string(300, 'x').c_str());
  doc.popNode();
  std::string text = "old";
  // 40 -> 100 -> 160 -> 220 -> 280 bytes: none holds 300 characters.
  EXPECT_EQ(Thrown([&] { doc.saveString(text, 40, 280); }), "saveString failed");
  EXPECT_EQ(text, "old");
  // 40 -> 130 -> 220 -> 310 -> 400: only the last holds it.
  doc.saveString(text, 40, 400);
  EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<r>\n  <v>" +
                      std::string(300, 'x') + "</v>\n</r>\n");
}

}  // namespace

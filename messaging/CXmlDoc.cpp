#include "messaging/CXmlDoc.h"

#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>

#include "QZ_API/QZ_Text.h"
#include "messaging/NumberText.h"
#include "messaging/PrintToBuffer.h"
#include "messaging/TinyXmlParse.h"

namespace {

[[noreturn]] void Fail(const char* message, const char* name = "") {
  throw std::string(message) + name;
}

void RequireName(const char* name, const char* message = "item name is NULL") {
  if (name == nullptr) Fail(message);
}

}  // namespace

CXmlDoc::CXmlDoc() : current_(nullptr), opened_(false) {}

CXmlDoc::~CXmlDoc() = default;

void CXmlDoc::RequireOpened() const {
  if (!opened_) Fail("xml doc is not opened");
}

void CXmlDoc::open(const std::string& version, const std::string& encoding,
                   const std::string& standalone) {
  if (opened_) Fail("xml doc is already opened");
  document_.LinkEndChild(new TiXmlDeclaration(version, encoding, standalone));
  opened_ = true;
}

void CXmlDoc::loadString(const std::string& text) {
  if (opened_) Fail("xml doc is already opened");
  ParseXmlText(&document_, text.c_str());
  if (document_.Error()) {
    // Drop what was read before the error so that the object stays as it
    // was: closed and empty.
    document_.Clear();
    document_.ClearError();
    Fail("loadString parse failed");
  }
  opened_ = true;
}

void CXmlDoc::saveString(std::string& out, uint32_t initial, uint32_t maximum) {
  RequireOpened();
  // PrintToBuffer takes an int capacity and the buffer holds one more byte.
  const uint64_t limit = INT_MAX - 1;
  uint64_t first = initial < limit ? initial : limit;
  uint64_t last = maximum < limit ? maximum : limit;
  if (last < first) last = first;
  for (int attempt = 0; attempt <= 4; ++attempt) {
    uint64_t capacity = first + (last - first) * attempt / 4;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity + 1]());
    if (!buffer) continue;
    int position = 0;
    if (PrintToBuffer(&document_, buffer.get(), static_cast<int>(capacity), 0, &position) >= 0) {
      out.assign(buffer.get());
      return;
    }
  }
  Fail("saveString failed");
}

void CXmlDoc::findChild(const char* name) {
  RequireOpened();
  RequireName(name, "nodeName is NULL");
  TiXmlElement* child = Level()->FirstChildElement(name);
  if (child == nullptr) Fail(name, " not found");
  if (current_ != nullptr) stack_.push_back(current_);
  current_ = child;
}

bool CXmlDoc::findNext(const char* name) {
  RequireOpened();
  RequireName(name, "nodeName is NULL");
  if (current_ == nullptr) Fail("current node is NULL when found next which name=", name);
  TiXmlElement* next = current_->NextSiblingElement(name);
  if (next == nullptr) return false;
  current_ = next;
  return true;
}

void CXmlDoc::popNode() {
  RequireOpened();
  if (!stack_.empty()) {
    current_ = stack_.back();
    stack_.pop_back();
  } else if (current_ != nullptr) {
    current_ = nullptr;
  } else {
    Fail("node stack is empty");
  }
}

void CXmlDoc::newChild(const char* name) {
  RequireOpened();
  RequireName(name);
  TiXmlElement* child = new TiXmlElement(name);
  Level()->LinkEndChild(child);
  if (current_ != nullptr) stack_.push_back(current_);
  current_ = child;
}

bool CXmlDoc::hasChild(const char* name) {
  RequireOpened();
  RequireName(name, "nodeName is NULL");
  return Level()->FirstChildElement(name) != nullptr;
}

std::string CXmlDoc::getAttrValue(const char* name) {
  RequireOpened();
  RequireName(name);
  if (current_ == nullptr) Fail("current node is NULL when getAttrValue,attr=", name);
  const char* value = current_->Attribute(name);
  if (value == nullptr) Fail("could not found attr,item=", name);
  return value;
}

void CXmlDoc::setAttrValue(const char* name, const char* text) {
  RequireOpened();
  RequireName(name);
  if (text == nullptr) Fail("item value is NULL");
  if (current_ == nullptr) Fail("current node is NULL when setAttrValue,attr=", name);
  current_->SetAttribute(name, text);
}

void CXmlDoc::setAttrUInt(const char* name, uint32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%u", value);
  setAttrValue(name, text);
}

void CXmlDoc::setAttrInt(const char* name, int32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%d", value);
  setAttrValue(name, text);
}

const TiXmlNode* CXmlDoc::ItemValueNode(const char* item, const char* what, bool needValue) {
  RequireOpened();
  RequireName(item);
  if (current_ == nullptr) Fail(what, item);
  const TiXmlElement* element = current_->FirstChildElement(item);
  if (element == nullptr) Fail("not found item =", item);
  const TiXmlNode* value = element->FirstChild();
  if (needValue && value == nullptr) Fail("NONE firstChild found for item=", item);
  return value;
}

std::string CXmlDoc::getString(const char* item) {
  const TiXmlNode* value =
      ItemValueNode(item, "current node is NULL when get string value,item=", false);
  return value != nullptr ? value->ValueStr() : std::string();
}

int32_t CXmlDoc::getInt(const char* item) {
  return ReadSigned32(
      ItemValueNode(item, "current node is NULL when get int value,item=", true)->Value());
}

uint32_t CXmlDoc::getUInt(const char* item) {
  return ReadUnsigned32(
      ItemValueNode(item, "current node is NULL when get int value,item=", true)->Value());
}

int64_t CXmlDoc::getInt64(const char* item) {
  return ReadSigned64(getString(item));
}

void CXmlDoc::set_string(const char* item, const char* text) {
  RequireOpened();
  RequireName(item);
  if (text == nullptr) Fail("item value is NULL");
  if (current_ == nullptr) Fail("current node is NULL when set_string,item=", item);
  TiXmlElement* element = current_->FirstChildElement(item);
  if (element == nullptr) {
    element = new TiXmlElement(item);
    current_->LinkEndChild(element);
  }
  TiXmlNode* first = element->FirstChild();
  if (first == nullptr) {
    element->LinkEndChild(new TiXmlText(text));
  } else if (first->ToText() != nullptr) {
    first->SetValue(text);
  } else {
    // Renaming a child element (or a comment) would break the document;
    // the text goes in front, where the getters read it.
    element->InsertBeforeChild(first, TiXmlText(text));
  }
}

void CXmlDoc::setInt(const char* item, int32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%d", value);
  set_string(item, text);
}

void CXmlDoc::setUInt(const char* item, uint32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%u", value);
  set_string(item, text);
}

void CXmlDoc::setInt64(const char* item, int64_t value) {
  char text[32];
  SafeSnprintf(text, sizeof text, "%" PRId64, value);
  set_string(item, text);
}

// Walks every row of the operation table that has creators against the
// hand-typed rows: what each creator makes (class, operation id, method),
// the text of a new object parsed back into the same class with the same
// text from a second Encode, and the response CreateResponse makes for the
// parsed request. Encoding an object again as it stands, new or parsed,
// gives the same text. Expected differences must occur; nothing is skipped.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "messages/catalogue/CatalogueRows.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace {

std::string ClassName(const KGMMessage& message) {
  const char* mangled = typeid(message).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  return name;
}

struct Released {
  void operator()(KGMMessage* m) const {
    if (m) m->Release();
  }
};
using MessagePtr = std::unique_ptr<KGMMessage, Released>;

struct HandRow {
  const CatalogueRow* row;
  const char* file;
};

// The text a message encodes to (empty with `ok` false when Encode
// refuses). A new object has no body beyond the head buffer.
std::string Encoded(KGMMessage& m, bool* ok) {
  *ok = m.Encode() == 0;
  const HTTPCommon& http = m.Http();
  if (!*ok || http.encodedLength <= 0 ||
      static_cast<size_t>(http.encodedLength) > sizeof(http.head)) {
    *ok = false;
    return std::string();
  }
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

class Harness {
 public:
  explicit Harness(const std::map<uint32_t, HandRow>& rows) : rows_(rows) {}

  // The class a parsed text of operation `id` must come back as.
  const char* ClassOf(uint32_t id, bool request) const {
    auto it = rows_.find(id);
    if (it == rows_.end()) return request ? "KGMUnknownPacketRequest" : "KGMUnknownPacketResponse";
    const char* name = request ? it->second.row->requestClass : it->second.row->responseClass;
    if (!name) return request ? "KGMUnknownPacketRequest" : "KGMUnknownPacketResponse";
    return name;
  }

  // One side of a row: creator, Encode, ParseMessage, second Encode and,
  // for a request, CreateResponse.
  void Walk(const CatalogueRow& row, MessageCreator creator, bool request) {
    const char* side = request ? "request" : "response";
    SCOPED_TRACE(std::string(side) + " of " + std::to_string(row.id) + " \"" + row.name + "\"");
    const char* expectedClass = request ? row.requestClass : row.responseClass;
    const uint32_t storedId = request ? row.requestOperation : row.responseOperation;
    const uint32_t oneWay = request ? kRequestOneWay : kResponseOneWay;
    const uint32_t noTrip = request ? kRequestNoRoundTrip : kResponseNoRoundTrip;

    MessagePtr fresh(creator());
    ASSERT_TRUE(fresh) << "creator returned null";
    EXPECT_EQ(expectedClass, ClassName(*fresh));
    EXPECT_EQ(storedId, fresh->operation);
    EXPECT_EQ(request ? kMessageKindRequest : kMessageKindResponse, fresh->GetKind());
    if (request) {
      EXPECT_EQ(row.requestMethod, fresh->Http().method);
    }

    bool encoded = false;
    const std::string text = Encoded(*fresh, &encoded);
    ExpectSameOnceMore(*fresh, encoded, text, "new");
    MessagePtr parsed;
    int consumed = 0;
    if (encoded) {
      std::vector<char> buffer(text.begin(), text.end());
      buffer.push_back('\0');  // the receive buffer's spare byte
      parsed.reset(KGMMessageFactory::ParseMessage(buffer.data(),
                                                   static_cast<uint32_t>(text.size()), &consumed));
    }
    const bool tripped = encoded && parsed && consumed == static_cast<int>(text.size());
    if (row.differences & noTrip) {
      EXPECT_FALSE(tripped) << "listed as not parsing back, but it does (" << row.why << ")";
      return;
    }
    ASSERT_TRUE(encoded) << "Encode of a new object failed";
    ASSERT_TRUE(parsed) << "ParseMessage refused the text (consumed " << consumed << "):\n"
                        << text;
    EXPECT_EQ(static_cast<int>(text.size()), consumed);
    EXPECT_EQ(ClassOf(storedId, request), ClassName(*parsed));
    // A preset naming an operation that no family of this build registers
    // parses back as an unknown packet, which keeps no operation id and has
    // no fields to compare.
    if (std::strncmp(ClassOf(storedId, request), "KGMUnknownPacket", 16) == 0 && storedId != 0) {
      EXPECT_EQ(0u, parsed->operation);
      return;
    }
    EXPECT_EQ(storedId, parsed->operation);

    bool again = false;
    const std::string second = Encoded(*parsed, &again);
    ExpectSameOnceMore(*parsed, again, second, "parsed");
    if (row.differences & oneWay) {
      EXPECT_FALSE(again && second == text)
          << "listed as one-way, but the fields came back (" << row.why << ")";
    } else {
      EXPECT_TRUE(again) << "Encode of the parsed object failed";
      EXPECT_EQ(text, second) << "fields did not come back";
    }

    if (request) {
      MessagePtr response(KGMMessageFactory::CreateResponse(parsed.get(), 200, "OK"));
      ASSERT_TRUE(response);
      EXPECT_EQ(ClassOf(parsed->operation, false), ClassName(*response));
      EXPECT_EQ(parsed->operation, response->operation);
      EXPECT_EQ(kMessageKindResponse, response->GetKind());
    }
  }

 private:
  // A plain second Encode of `m`, whose last Encode gave `text` (or was
  // refused when `ok` is false), gives the same text.
  static void ExpectSameOnceMore(KGMMessage& m, bool ok, const std::string& text,
                                 const char* which) {
    bool again = false;
    const std::string once = Encoded(m, &again);
    EXPECT_EQ(ok, again) << "a second Encode of the " << which << " object";
    EXPECT_EQ(text, once) << "a second Encode of the " << which << " object gave another text";
  }

  const std::map<uint32_t, HandRow>& rows_;
};

}  // namespace

TEST(CatalogueHarness, EveryRegisteredRowAgainstItsHandTypedRow) {
  const int32_t baseline = LiveMessageCount();
  EXPECT_EQ(0, OperationRegistrationFailures()) << "a family registered an unknown id";

  // The hand-typed rows, one per id.
  std::map<uint32_t, HandRow> rows;
  size_t setCount = 0;
  const CatalogueRowSet* sets = CatalogueRowSets(&setCount);
  for (size_t s = 0; s < setCount; ++s) {
    for (size_t i = 0; i < sets[s].count; ++i) {
      const CatalogueRow& row = sets[s].rows[i];
      auto inserted = rows.emplace(row.id, HandRow{&row, sets[s].file});
      EXPECT_TRUE(inserted.second) << "id " << row.id << " typed twice: " << sets[s].file
                                   << " and " << inserted.first->second.file;
      if (row.differences != kRowPlain) {
        EXPECT_TRUE(row.why && row.why[0]) << "id " << row.id << ": a difference needs its reason";
      }
    }
  }

  Harness harness(rows);
  std::set<uint32_t> registered;
  const OperationEntry* entries = OperationTableEntries();
  for (int i = 0; i < OperationTableSize(); ++i) {
    const OperationEntry& entry = entries[i];
    if (!entry.requestCreator && !entry.responseCreator) continue;
    const uint32_t id = static_cast<uint32_t>(entry.id);
    registered.insert(id);
    auto it = rows.find(id);
    if (it == rows.end()) {
      ADD_FAILURE() << "registered row " << id << " \"" << entry.name << "\" has no hand-typed row";
      continue;
    }
    const CatalogueRow& row = *it->second.row;
    SCOPED_TRACE(it->second.file);
    EXPECT_STREQ(entry.name, row.name) << "id " << id;
    EXPECT_EQ(entry.requestCreator != nullptr, row.requestClass != nullptr)
        << "id " << id << ": request creator";
    EXPECT_EQ(entry.responseCreator != nullptr, row.responseClass != nullptr)
        << "id " << id << ": response creator";
    if (entry.requestCreator && row.requestClass) harness.Walk(row, entry.requestCreator, true);
    if (entry.responseCreator && row.responseClass) harness.Walk(row, entry.responseCreator, false);
  }
  for (const auto& typed : rows) {
    EXPECT_TRUE(registered.count(typed.first))
        << "hand-typed row " << typed.first << " (" << typed.second.file << ") is not registered";
  }
  EXPECT_EQ(baseline, LiveMessageCount()) << "messages left alive";
}

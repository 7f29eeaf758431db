#include "messaging/FormCodec.h"

#include <cstdarg>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"
#include "messaging/UrlHelper.h"

namespace {

// Pair and token buffers live on the stack; no class needs more than the
// body itself.
constexpr int kMaxScratch = kHttpBodyCapacity;

int ClampScratch(int size) {
  if (size < 2) return 2;
  return size > kMaxScratch ? kMaxScratch : size;
}

// Space, TAB, CR, LF, BS and FF; one test for the usual printable case.
inline bool IsTrimChar(char c) {
  constexpr uint64_t kTrimSet = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n') |
                                (1ull << '\b') | (1ull << '\f');
  const unsigned char u = static_cast<unsigned char>(c);
  return u <= ' ' && ((kTrimSet >> u) & 1u) != 0;
}

// Trims [*begin, *end) of the trim characters, the end first.
inline void TrimSpan(const char** begin, const char** end) {
  while (*end > *begin && IsTrimChar((*end)[-1])) --*end;
  while (*begin < *end && IsTrimChar(**begin)) ++*begin;
}

// Walks `body` (text up to its first NUL) by the token rules of FormWalk
// with a token buffer of `tokenBufferSize` bytes, in place: calls
// visit(token, keyBegin, keyEnd, valueBegin, valueEnd) with the token's
// first `keep` characters (the cut token) and its trimmed key and value
// as spans of the body. expect(token, keep) may name the length L of the
// key the token is known to begin with, followed by '=' at L < keep (a key
// without '=' and without trim characters at its ends, so L is where the
// search for the first '=' and the trim would put the key's end); any
// other result (kNoExpectedKey) lets the walk search.
constexpr size_t kNoExpectedKey = static_cast<size_t>(-1);

template <typename Expect, typename Visit>
void WalkTokens(const char* body, int tokenBufferSize, Expect&& expect, Visit&& visit) {
  const size_t limit = static_cast<size_t>(ClampScratch(tokenBufferSize) - 1);
  const char* p = body;
  const char* const end = body + std::strlen(body);
  bool last = false;
  while (!last) {
    const char* amp = static_cast<const char*>(std::memchr(p, '&', static_cast<size_t>(end - p)));
    size_t n;
    if (amp && amp > p) {
      n = static_cast<size_t>(amp - p);
    } else {
      n = static_cast<size_t>(end - p);
      last = true;
    }
    const size_t keep = n < limit ? n : limit;
    const char* token = p;
    p += n + (last ? 0 : 1);

    const char* const cut = token + keep;
    const char* key = token;
    const char* keyEnd;
    const char* value;
    const size_t expected = expect(token, keep);
    if (expected != kNoExpectedKey) {
      keyEnd = token + expected;
      value = keyEnd + 1;
    } else {
      const char* eq = static_cast<const char*>(std::memchr(token, '=', keep));
      if (!eq) continue;
      keyEnd = eq;
      value = eq + 1;
      TrimSpan(&key, &keyEnd);
    }
    const char* valueEnd = cut;
    TrimSpan(&value, &valueEnd);
    visit(token, keep, key, keyEnd, value, valueEnd);
  }
}

template <typename Visit>
void WalkTokens(const char* body, int tokenBufferSize, Visit&& visit) {
  WalkTokens(body, tokenBufferSize, [](const char*, size_t) { return kNoExpectedKey; },
             std::forward<Visit>(visit));
}

void AppendField(KGMMessage& message, const CodecField& field, char* body, int pairSize) {
  if (field.flags & kFieldDecodeOnly) return;
  if (field.kind == FieldKind::Literal) {
    FormAppend(body, field.key);
    return;
  }
  // A number whole: only the pair scratch cuts it, with its log line.
  char value[kFieldNumberTextSize];
  const char* text = FieldValueText(message, field, value);
  if (field.flags & kFieldDirect) {
    FormAppend(body, text);
    return;
  }
  bool noAmp = (field.flags & (kFieldLast | kFieldOptionalPair)) != 0;
  if (field.flags & kFieldOptionalPair) {
    if (text[0] == '\0') return;
    FormAppend(body, "&");
  }
  if (noAmp) {
    FormAppendPair(body, pairSize, "%s=%s", field.key, text);
  } else {
    FormAppendPair(body, pairSize, "%s=%s&", field.key, text);
  }
}

// True when no text value of `spec` that encode writes holds "&".
bool TextValuesAreSafe(KGMMessage& message, const FormSpec& spec) {
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (field.flags & kFieldDecodeOnly) continue;
    if (!FormTextIsSafe(field.key, FieldText(message, field))) return false;
  }
  return true;
}

bool UrlHelperEncodeBody(KGMMessage& message, const FormSpec& spec);
void UrlHelperDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body);

bool Decodable(const CodecField& field) {
  return field.kind != FieldKind::Literal && !(field.flags & kFieldEncodeOnly);
}

// True when `key` (a terminated text) is the `length` characters at `text`
// (none of them NUL).
bool KeyEquals(const char* key, const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (key[i] != text[i]) return false;
  }
  return key[length] == '\0';
}

// True when the `length` bytes at `a` and `b` are the same (short keys:
// inline, eight bytes a step).
// The tail is one more word that overlaps the last one, so no key needs
// a byte loop longer than three steps.
template <typename Word>
inline bool SameWordAt(const char* a, const char* b) {
  Word x;
  Word y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x == y;
}
inline bool SameBytes(const char* a, const char* b, size_t length) {
  if (length >= 8) {
    for (size_t at = 0; at + 8 <= length; at += 8) {
      if (!SameWordAt<uint64_t>(a + at, b + at)) return false;
    }
    return SameWordAt<uint64_t>(a + length - 8, b + length - 8);
  }
  if (length >= 4) {
    return SameWordAt<uint32_t>(a, b) && SameWordAt<uint32_t>(a + length - 4, b + length - 4);
  }
  for (; length > 0; ++a, ++b, --length) {
    if (*a != *b) return false;
  }
  return true;
}

// The lowest set bit of `bits` at or above `from` (64: none).
inline size_t NextBit(uint64_t bits, size_t from) {
  if (from >= 64) return 64;
  bits &= ~uint64_t{0} << from;
  return bits == 0 ? 64 : static_cast<size_t>(__builtin_ctzll(bits));
}

// FNV-1a over the first (at most) eight characters.
constexpr size_t kHashedChars = 8;
size_t HashSpan(const char* text, size_t length) {
  if (length > kHashedChars) length = kHashedChars;
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return h & (FormKeyIndex::kSlots - 1);
}
size_t HashKey(const char* key) {
  size_t length = 0;
  while (length < kHashedChars && key[length] != '\0') ++length;
  return HashSpan(key, length);
}

// Fills `index` for `spec`: the first decodable field of each key in a
// small open-addressed table, and which fields are such first ones.
void BuildKeyIndex(const FormSpec& spec, FormKeyIndex& index, KGMMessage& message) {
  std::memset(index.slot, 0, sizeof(index.slot));
  index.first = 0;
  index.plainKey = 0;
  index.collected = 0;
  index.fields = spec.fields;
  index.count = spec.count;
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    index.keyLength[i] = 0;
    index.offset[i] = FormKeyIndex::kNoOffset;
    if ((field.flags & kFieldCollected) && !(field.flags & kFieldEncodeOnly)) {
      index.collected |= uint64_t{1} << i;
    }
    if (!Decodable(field) || !field.key) continue;
    if (field.access) {
      const char* base = reinterpret_cast<const char*>(&message);
      const char* member = static_cast<const char*>(field.access(&message));
      const ptrdiff_t at = member - base;
      if (member && at >= 0 && at < INT32_MAX) index.offset[i] = static_cast<int32_t>(at);
    }
    const size_t keyLength = std::strlen(field.key);
    index.keyLength[i] = static_cast<uint8_t>(
        keyLength < FormKeyIndex::kLongKey ? keyLength : FormKeyIndex::kLongKey);
    if (keyLength > 0 && keyLength < FormKeyIndex::kLongKey && !IsTrimChar(field.key[0]) &&
        !IsTrimChar(field.key[keyLength - 1]) && !std::strchr(field.key, '=')) {
      index.plainKey |= uint64_t{1} << i;
    }
    for (size_t at = HashKey(field.key);; at = (at + 1) & (FormKeyIndex::kSlots - 1)) {
      const size_t held = index.slot[at];
      if (held == 0) {
        index.slot[at] = static_cast<uint8_t>(i + 1);
        index.first |= uint64_t{1} << i;
        break;
      }
      // A duplicate: the earlier field keeps the key.
      if (std::strcmp(spec.fields[held - 1].key, field.key) == 0) break;
    }
  }
}

// The decodable fields of a spec, found by key as a scan in spec order
// finds them: the first field with the key wins. Bodies list their pairs
// in spec order, so the field after the last one matched is tried first;
// that guess is taken only for a field whose key no earlier decodable
// field has, so it always agrees with the scan. Other keys go through the
// spec's key index, built by the first decode and then shared read-only
// (a decode that finds it being built, or the spec changed since, builds
// its own).
class FieldFinder {
 public:
  FieldFinder(const FormSpec& spec, KGMMessage& message) : spec_(spec) {
    if (spec.count > FormKeyIndex::kMaxFields) return;
    const FormKeyIndex& shared = spec.keyIndex;
    uint8_t state = shared.state.load(std::memory_order_acquire);
    if (state == 0) {
      uint8_t expected = 0;
      if (shared.state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
        BuildKeyIndex(spec, const_cast<FormKeyIndex&>(shared), message);
        shared.state.store(2, std::memory_order_release);
        state = 2;
      } else {
        state = expected;
      }
    }
    if (state == 2 && shared.fields == spec.fields && shared.count == spec.count) {
      index_ = &shared;
    } else {
      local_.reset(new (std::nothrow) FormKeyIndex);
      if (local_) BuildKeyIndex(spec, *local_, message);
      index_ = local_.get();
    }
  }

  // Sets every collected field to 0, as before a body is read.
  void ResetCollected(KGMMessage& message) const {
    if (!index_) {
      for (size_t i = 0; i < spec_.count; ++i) {
        const CodecField& field = spec_.fields[i];
        if ((field.flags & kFieldCollected) && !(field.flags & kFieldEncodeOnly)) {
          StoreFieldValue(message, field, "0");
        }
      }
      return;
    }
    for (size_t i = NextBit(index_->collected, 0); i < spec_.count;
         i = NextBit(index_->collected, i + 1)) {
      StoreFieldValue(message, spec_.fields[i], "0");
    }
  }

  // The member offset of a field Find returned (kNoOffset: unknown).
  int32_t OffsetOf(const CodecField* field) const {
    return index_ ? index_->offset[field - spec_.fields] : FormKeyIndex::kNoOffset;
  }

  // When the next field a body in spec order names has a plain key (see
  // FormKeyIndex::plainKey) and the cut token of `keep` characters begins
  // with that key and '=', the key's length (Find then returns that field);
  // else kNoExpectedKey.
  size_t Expect(const char* token, size_t keep) {
    if (!index_) return kNoExpectedKey;
    const size_t guess = NextBit(index_->first, next_);
    if (guess >= spec_.count || !((index_->plainKey >> guess) & 1u)) return kNoExpectedKey;
    const size_t length = index_->keyLength[guess];
    if (length >= keep || token[length] != '=' ||
        !SameBytes(spec_.fields[guess].key, token, length)) {
      return kNoExpectedKey;
    }
    expected_ = &spec_.fields[guess];
    return length;
  }

  // The field of the last Expect that named a key, once.
  const CodecField* TakeExpected() {
    const CodecField* field = expected_;
    expected_ = nullptr;
    if (field) next_ = static_cast<size_t>(field - spec_.fields) + 1;
    return field;
  }

  // The field that takes the key of `length` characters at `key`, or null.
  const CodecField* Find(const char* key, size_t length) {
    if (!index_) return Scan(key, length);
    const size_t guess = NextBit(index_->first, next_);
    if (guess < spec_.count && IsKey(guess, key, length)) {
      next_ = guess + 1;
      return &spec_.fields[guess];
    }
    for (size_t at = HashSpan(key, length);; at = (at + 1) & (FormKeyIndex::kSlots - 1)) {
      const size_t held = index_->slot[at];
      if (held == 0) return nullptr;
      if (IsKey(held - 1, key, length)) {
        next_ = held;
        return &spec_.fields[held - 1];
      }
    }
  }

 private:
  // KeyEquals for field i of an indexed spec, by its known key length.
  bool IsKey(size_t i, const char* key, size_t length) const {
    const size_t known = index_->keyLength[i];
    if (known == FormKeyIndex::kLongKey) return KeyEquals(spec_.fields[i].key, key, length);
    return known == length && SameBytes(spec_.fields[i].key, key, length);
  }

  // The plain scan, for specs too long for the table.
  const CodecField* Scan(const char* key, size_t length) const {
    for (size_t i = 0; i < spec_.count; ++i) {
      const CodecField& field = spec_.fields[i];
      if (Decodable(field) && KeyEquals(field.key, key, length)) return &field;
    }
    return nullptr;
  }

  const FormSpec& spec_;
  const FormKeyIndex* index_ = nullptr;
  size_t next_ = 0;
  const CodecField* expected_ = nullptr;
  std::unique_ptr<FormKeyIndex> local_;  // only when the shared one cannot serve
};

}  // namespace

bool FormAppend(char* body, const char* piece) {
  if (!body || !piece) return false;
  size_t len = strnlen(body, kFormBodyLimit + 1);
  if (len >= static_cast<size_t>(kFormBodyLimit)) return *piece == '\0';
  size_t room = static_cast<size_t>(kFormBodyLimit) - len;
  size_t n = std::strlen(piece);
  bool whole = n <= room;
  if (!whole) n = room;
  std::memcpy(body + len, piece, n);
  body[len + n] = '\0';
  return whole;
}

bool FormAppendPair(char* body, int pairBufferSize, const char* format, ...) {
  // Formatted whole into the largest scratch first, so a cut is known.
  char scratch[kMaxScratch];
  int size = ClampScratch(pairBufferSize);
  va_list ap;
  va_start(ap, format);
  int n = SafeVsnprintf(scratch, kMaxScratch, format, ap);
  va_end(ap);
  if (n > size - 1) {
    // The separator that ends the format ("&" between pairs; ",", "|" or
    // ";" between list items) survives the cut.
    const size_t formatLength = format ? std::strlen(format) : 0;
    const char last = formatLength > 0 ? format[formatLength - 1] : '\0';
    const bool separator = last == '&' || last == ',' || last == '|' || last == ';';
    n = size - 1;
    scratch[n] = '\0';
    if (separator) scratch[n - 1] = last;
    const char* eq = std::strchr(scratch, '=');
    const int keyLength = eq ? static_cast<int>(eq - scratch) : 0;
    QZ_LOG(LOG_WARNING, "form pair \"%.*s\" cut to %d characters", keyLength, scratch, n);
  }
  return FormAppend(body, scratch);
}

bool UrlPartIsSafe(const char* what, const char* text) {
  if (text == nullptr || text[std::strcspn(text, " \r\n")] == '\0') return true;
  QZ_LOG(LOG_WARNING, "request %s holds a blank, CR or LF: message not sent", what);
  return false;
}

bool BuildOperationUrl(KGMMessageRequest& message, bool query) {
  if (!UrlPartIsSafe("host", message.host)) return false;
  char name[32];
  FindOperationName(message.operation, name);
  SafeSnprintf(message.url, sizeof(message.url), query ? "http://%s:%d/%s?" : "http://%s:%d/%s",
               message.host, static_cast<int>(message.port), name);
  return true;
}

bool BuildHostPathUrl(KGMMessageRequest& message, const char* path) {
  if (!UrlPartIsSafe("host", message.host) || !UrlPartIsSafe("path", path)) return false;
  SafeSnprintf(message.url, sizeof(message.url), "http://%s%s", message.host, path ? path : "");
  return true;
}

char* FormBeginPairs(HTTPCommon& http) {
  // What the last Encode (or Decode) left from formStart on is cut back
  // only while the body still holds exactly that text: text written since
  // is the sender's, and the pairs go behind it.
  if (http.formStart >= 0 && http.formStart <= http.formEnd && http.FormTextIsAsNoted()) {
    http.body[http.formStart] = '\0';
  } else {
    http.formStart = static_cast<int32_t>(strnlen(http.body, kFormBodyLimit + 1));
  }
  return http.body;
}

bool FormEncodeBody(KGMMessage& message, const FormSpec& spec) {
  if (spec.style == FormStyle::UrlHelper) return UrlHelperEncodeBody(message, spec);
  if (!TextValuesAreSafe(message, spec)) return false;
  HTTPCommon& http = message.Http();
  if (spec.clearBody) {
    std::memset(http.body, 0, sizeof(http.body));
    http.formStart = 0;
  } else {
    FormBeginPairs(http);
  }
  int pairSize = ClampScratch(spec.pairBufferSize);
  for (size_t i = 0; i < spec.count; ++i) AppendField(message, spec.fields[i], http.body, pairSize);
  return true;
}

namespace {

// The body of a UrlHelper-style spec: the pairs through a UrlHelper, the
// text replacing the body. False (body unchanged) when a value was
// refused.
bool UrlHelperEncodeBody(KGMMessage& message, const FormSpec& spec) {
  UrlHelper form;
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (field.kind == FieldKind::Literal || (field.flags & kFieldDecodeOnly)) continue;
    char number[kFieldNumberTextSize];
    const char* text = FieldValueText(message, field, number);
    if ((field.flags & kFieldOptionalPair) && text[0] == '\0') continue;
    form.SetString(field.key, text);
  }
  return PlaceUrlHelperForm(message.Http(), form);
}

void UrlHelperDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body) {
  UrlHelper form;
  form.Parse(body);
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (!Decodable(field)) continue;
    if ((field.flags & kFieldKeepAbsent) && !form.Has(field.key)) continue;
    StoreFieldValue(message, field, form.GetString(field.key).c_str());
  }
}

// The spec's content type; an unset code leaves the message's own (what
// the sender set, or none at all).
void SetSpecContentType(HTTPCommon& http, const FormSpec& spec) {
  if (spec.contentType != CONTENT_TYPE_UNSET) http.contentType = spec.contentType;
  if (spec.contentTypeText) {
    SafeSnprintf(http.contentTypeText, sizeof(http.contentTypeText), "%s", spec.contentTypeText);
  }
}

}  // namespace

bool PlaceUrlHelperForm(HTTPCommon& http, UrlHelper& form) {
  // Saved aside first, so a refused value leaves the body as it was.
  char saved[kHttpBodyCapacity];
  const int n = form.Save(saved, kHttpBodyCapacity);
  if (n < 0) return false;
  std::memcpy(http.body, saved, static_cast<size_t>(n) + 1);
  http.formStart = 0;
  return true;
}

int EncodeWebPost(KGMMessageRequest& message, const char* path) {
  if (!BuildHostPathUrl(message, path)) return -1;
  message.contentType = 0;
  SafeSnprintf(message.contentTypeText, sizeof(message.contentTypeText), "%s", kWebFormContentType);
  return message.HTTPCommon::Encode();
}

int FormEncode(KGMMessageRequest& message, const FormSpec& spec) {
  bool urlSafe = true;
  switch (spec.url) {
    case FormUrl::Operation:
    case FormUrl::OperationQuery: urlSafe = UrlPartIsSafe("host", message.host); break;
    case FormUrl::HostPath:
      urlSafe = UrlPartIsSafe("host", message.host) && UrlPartIsSafe("path", spec.path);
      break;
    case FormUrl::None: break;
  }
  if (!urlSafe || !FormEncodeBody(message, spec)) return -1;
  switch (spec.url) {
    case FormUrl::Operation: BuildOperationUrl(message, false); break;
    case FormUrl::OperationQuery: BuildOperationUrl(message, true); break;
    case FormUrl::HostPath: BuildHostPathUrl(message, spec.path); break;
    case FormUrl::None: break;
  }
  SetSpecContentType(message, spec);
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

int FormEncodeAnswer(KGMMessage& message, const FormSpec& spec) {
  if (!FormEncodeBody(message, spec)) return -1;
  HTTPCommon& http = message.Http();
  SetSpecContentType(http, spec);
  http.contentLength = static_cast<int32_t>(std::strlen(http.body));
  return http.HTTPCommon::Encode();
}

void FormWalk(const char* body, int tokenBufferSize, FormTokenVisitor visit, void* context) {
  if (!body || !visit) return;
  char buffer[kMaxScratch];
  WalkTokens(body, tokenBufferSize,
             [&](const char* token, size_t keep, const char* key, const char* keyEnd,
                 const char* value, const char* valueEnd) {
               // A writable copy of the cut token, key and value terminated.
               std::memcpy(buffer, token, keep);
               buffer[keyEnd - token] = '\0';
               buffer[valueEnd - token] = '\0';
               visit(buffer + (key - token), buffer + (value - token), context);
             });
}

void FormDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body) {
  if (!body) return;
  if (spec.style == FormStyle::UrlHelper) {
    UrlHelperDecodeBody(message, spec, body);
    return;
  }
  FieldFinder finder(spec, message);
  // A collected field is 0 unless the body names it.
  finder.ResetCollected(message);
  WalkTokens(body, spec.tokenBufferSize,
             [&](const char* token, size_t keep) { return finder.Expect(token, keep); },
             [&](const char*, size_t, const char* key, const char* keyEnd, const char* value,
                 const char* valueEnd) {
               const CodecField* field = finder.TakeExpected();
               if (!field) field = finder.Find(key, static_cast<size_t>(keyEnd - key));
               if (!field) return;
               const size_t length = static_cast<size_t>(valueEnd - value);
               const int32_t at = finder.OffsetOf(field);
               if (at != FormKeyIndex::kNoOffset) {
                 StoreFieldTextAt(reinterpret_cast<char*>(&message) + at, *field, value, length);
               } else {
                 StoreFieldText(message, *field, value, length);
               }
             });
}

int FormDecode(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length) {
  return GuardedDecode("FormDecode", [&] {
    HTTPCommon& http = message.Http();
    int r = http.Decode(text, length);
    if (r < 0) return kDecodeError;
    if (http.bodyLength < http.contentLength) {
      const bool large = http.contentLength >= kHttpBodyCapacity;
      if (spec.lenient) {
        if (!large) return kDecodeIncomplete;
      } else if (!spec.keepLargeBody || !large) {
        return kDecodeError;
      }
    }
    FormDecodeBody(message, spec, http.body);
    return r;
  });
}

bool FormTextIsSafe(const char* key, const char* value) {
  if (value == nullptr || std::strchr(value, '&') == nullptr) return true;
  QZ_LOG(LOG_WARNING, "form value of \"%s\" holds '&': message not sent", key ? key : "");
  return false;
}

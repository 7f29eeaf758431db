// Framing and decoding speed: the library's HTTP framing decoder and its
// message factory on a picture notification and a register answer, side
// by side with the Debian http-parser (libhttp-parser) framing the same
// bytes. Each benchmark reports messages per second (items) and MB/s.
#include <benchmark/benchmark.h>
#include <http_parser.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchMessages.h"
#include "messaging/HTTPCommon.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/TinyXmlParse.h"

namespace {

const std::string& Text(int which) {
  static const std::string picture = bench::PictureNotification(1, 1, 1766839212000ull, 17);
  static const std::string answer = bench::RegisterAnswer(17);
  return which == 0 ? picture : answer;
}

const char* Name(int which) { return which == 0 ? "picture" : "register_answer"; }

void Label(benchmark::State& state, int which, size_t bytes) {
  state.SetLabel(Name(which));
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// http-parser with only the completion callback: framing alone.
int OnComplete(http_parser* parser) {
  ++*static_cast<int*>(parser->data);
  return 0;
}

// http-parser with every header and body span handed to a callback that
// touches it, which is what a user of the parser has to do at the least to
// see the values.
struct Spans {
  int messages = 0;
  size_t bytes = 0;
};
int OnSpan(http_parser* parser, const char* at, size_t length) {
  auto* spans = static_cast<Spans*>(parser->data);
  spans->bytes += length + static_cast<unsigned char>(at[0]);
  return 0;
}
int OnSpansComplete(http_parser* parser) {
  ++static_cast<Spans*>(parser->data)->messages;
  return 0;
}

void CheckHttpParser(const std::string& text, http_parser_type type) {
  http_parser parser;
  http_parser_init(&parser, type);
  int messages = 0;
  parser.data = &messages;
  http_parser_settings settings;
  http_parser_settings_init(&settings);
  settings.on_message_complete = OnComplete;
  size_t n = http_parser_execute(&parser, &settings, text.data(), text.size());
  if (n != text.size() || messages != 1 || HTTP_PARSER_ERRNO(&parser) != HPE_OK) {
    std::fprintf(stderr, "http-parser refused the text: %s\n",
                 http_errno_description(HTTP_PARSER_ERRNO(&parser)));
    std::abort();
  }
}

void BM_HttpParserFrame(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = Text(which);
  const http_parser_type type = which == 0 ? HTTP_REQUEST : HTTP_RESPONSE;
  CheckHttpParser(text, type);
  http_parser_settings settings;
  http_parser_settings_init(&settings);
  settings.on_message_complete = OnComplete;
  int messages = 0;
  for (auto _ : state) {
    http_parser parser;
    http_parser_init(&parser, type);
    parser.data = &messages;
    size_t n = http_parser_execute(&parser, &settings, text.data(), text.size());
    benchmark::DoNotOptimize(n);
  }
  benchmark::DoNotOptimize(messages);
  Label(state, which, text.size());
}
BENCHMARK(BM_HttpParserFrame)->Arg(0)->Arg(1);

void BM_HttpParserSpans(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = Text(which);
  const http_parser_type type = which == 0 ? HTTP_REQUEST : HTTP_RESPONSE;
  http_parser_settings settings;
  http_parser_settings_init(&settings);
  settings.on_url = OnSpan;
  settings.on_status = OnSpan;
  settings.on_header_field = OnSpan;
  settings.on_header_value = OnSpan;
  settings.on_body = OnSpan;
  settings.on_message_complete = OnSpansComplete;
  Spans spans;
  for (auto _ : state) {
    http_parser parser;
    http_parser_init(&parser, type);
    parser.data = &spans;
    size_t n = http_parser_execute(&parser, &settings, text.data(), text.size());
    benchmark::DoNotOptimize(n);
  }
  benchmark::DoNotOptimize(spans);
  Label(state, which, text.size());
}
BENCHMARK(BM_HttpParserSpans)->Arg(0)->Arg(1);

// HTTPCommon::Decode into one reused object: start line, the header table,
// the KGM_Asynch hook (a plain HTTP part ignores it) and the body copy.
void BM_HttpCommonDecode(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = Text(which);
  std::unique_ptr<HTTPCommon> http;
  if (which == 0) http = std::make_unique<HTTPRequest>();
  else http = std::make_unique<HTTPResponse>();
  if (http->Decode(text.data(), static_cast<uint32_t>(text.size())) != static_cast<int>(text.size())) {
    std::fprintf(stderr, "HTTPCommon::Decode did not take the whole text\n");
    std::abort();
  }
  for (auto _ : state) {
    int n = http->Decode(text.data(), static_cast<uint32_t>(text.size()));
    benchmark::DoNotOptimize(n);
  }
  Label(state, which, text.size());
}
BENCHMARK(BM_HttpCommonDecode)->Arg(0)->Arg(1);

// The same, with a fresh object each time, as the receive path has it
// (construction zero-fills about 21 KB of fixed arrays).
void BM_HttpCommonDecodeFresh(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = Text(which);
  for (auto _ : state) {
    std::unique_ptr<HTTPCommon> http;
    if (which == 0) http = std::make_unique<HTTPRequest>();
    else http = std::make_unique<HTTPResponse>();
    int n = http->Decode(text.data(), static_cast<uint32_t>(text.size()));
    benchmark::DoNotOptimize(n);
  }
  Label(state, which, text.size());
}
BENCHMARK(BM_HttpCommonDecodeFresh)->Arg(0)->Arg(1);

// KGMMessageFactory::ParseMessage: the whole receive-side work for one
// message (class lookup, allocation, framing, body fields) and its
// release.
void BM_FactoryParseMessage(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  std::string text = Text(which);
  int consumed = 0;
  KGMMessage* check = KGMMessageFactory::ParseMessage(&text[0], static_cast<uint32_t>(text.size()),
                                                      &consumed);
  if (check == nullptr || consumed != static_cast<int>(text.size()) || check->operation == 0) {
    std::fprintf(stderr, "the factory did not parse the %s text into its class\n", Name(which));
    std::abort();
  }
  check->Release();
  for (auto _ : state) {
    KGMMessage* message =
        KGMMessageFactory::ParseMessage(&text[0], static_cast<uint32_t>(text.size()), &consumed);
    benchmark::DoNotOptimize(message);
    message->Release();
  }
  Label(state, which, text.size());
}
BENCHMARK(BM_FactoryParseMessage)->Arg(0)->Arg(1);

// TinyXML alone parsing the register answer's body into a document and
// freeing it: the part of that answer's decode that belongs to the XML
// library, and so a floor under FactoryParseMessage/1.
void BM_TinyXmlParseBody(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  const size_t head = text.find("\r\n\r\n");
  const std::string body = head == std::string::npos ? std::string() : text.substr(head + 4);
  {
    TiXmlDocument check;
    ParseXmlText(&check, body.c_str());
    if (body.empty() || check.Error() || check.RootElement() == nullptr) {
      std::fprintf(stderr, "TinyXML did not parse the %s body\n", Name(static_cast<int>(state.range(0))));
      std::abort();
    }
  }
  for (auto _ : state) {
    TiXmlDocument document;
    ParseXmlText(&document, body.c_str());
    benchmark::DoNotOptimize(document.RootElement());
  }
  Label(state, static_cast<int>(state.range(0)), body.size());
}
BENCHMARK(BM_TinyXmlParseBody)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

// Command-line flags of the benchmark and soak programs: a table of flags,
// each with its kind, its bounds and the variable it sets, parsed strictly.
// A run with a mistyped flag or value would otherwise measure something
// other than what was asked for and look like a valid result.
//
// "--name value" and "--name=value" are both taken. "--help" or "-h"
// anywhere asks for the help text. The variables keep their values unless
// the whole command line is good. Parsing returns a status instead of
// ending the program, so that it can be tested; Report() does what the
// status calls for in a main().
#ifndef BENCH_BENCHFLAGS_H
#define BENCH_BENCHFLAGS_H

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace bench {

struct Flag {
  enum Kind { kInt, kUnsigned, kDouble, kIntList };
  std::string name;  // with its dashes: "--peers"
  Kind kind = kInt;
  double min = 0, max = 0;  // bounds of every value, inclusive
  std::string help;         // one line of the help text
  std::string shown;        // the value the usage line shows; empty: the default
  int* intValue = nullptr;
  unsigned* unsignedValue = nullptr;
  double* doubleValue = nullptr;
  std::vector<int>* listValue = nullptr;
};

namespace flags_detail {

inline Flag Make(std::string name, Flag::Kind kind, double min, double max, std::string help) {
  Flag f;
  f.name = std::move(name);
  f.kind = kind;
  f.min = min;
  f.max = max;
  f.help = std::move(help);
  return f;
}

}  // namespace flags_detail

inline Flag IntFlag(std::string name, int* value, int min, int max, std::string help) {
  Flag f = flags_detail::Make(std::move(name), Flag::kInt, min, max, std::move(help));
  f.intValue = value;
  return f;
}

inline Flag UnsignedFlag(std::string name, unsigned* value, std::string help, std::string shown = "") {
  Flag f = flags_detail::Make(std::move(name), Flag::kUnsigned, 0, UINT_MAX, std::move(help));
  f.shown = std::move(shown);
  f.unsignedValue = value;
  return f;
}

inline Flag DoubleFlag(std::string name, double* value, double min, double max, std::string help) {
  Flag f = flags_detail::Make(std::move(name), Flag::kDouble, min, max, std::move(help));
  f.doubleValue = value;
  return f;
}

// Whole numbers separated by commas and/or blanks: "10,100", "10 100",
// "10, 100".
inline Flag IntListFlag(std::string name, std::vector<int>* value, int min, int max, std::string help) {
  Flag f = flags_detail::Make(std::move(name), Flag::kIntList, min, max, std::move(help));
  f.listValue = value;
  return f;
}

struct FlagResult {
  enum Status { kOk, kHelp, kError };
  Status status = kOk;
  std::string message;  // kError: what was wrong, naming the flag
};

namespace flags_detail {

inline std::string Number(double v) {
  char text[32];
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
  else
    std::snprintf(text, sizeof text, "%g", v);
  return text;
}

inline std::string Range(const Flag& f) { return Number(f.min) + " to " + Number(f.max); }

// A whole number in the flag's bounds; false with *error set otherwise.
inline bool ParseWhole(const Flag& f, const std::string& text, long long* out, std::string* error) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
    *error = f.name + ": '" + text + "' is not a whole number";
    return false;
  }
  if (r.ec == std::errc::result_out_of_range || v < f.min || v > f.max) {
    *error = f.name + ": " + text + " is out of range (" + Range(f) + ")";
    return false;
  }
  *out = v;
  return true;
}

inline bool ParseReal(const Flag& f, const std::string& text, double* out, std::string* error) {
  // strtod alone would also take leading blanks, hexadecimal, "inf" and "nan".
  const bool plain = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string::npos;
  char* end = nullptr;
  errno = 0;
  const double v = plain ? std::strtod(text.c_str(), &end) : 0;
  if (!plain || end != text.c_str() + text.size()) {
    *error = f.name + ": '" + text + "' is not a number";
    return false;
  }
  if (errno == ERANGE || !std::isfinite(v) || v < f.min || v > f.max) {
    *error = f.name + ": " + text + " is out of range (" + Range(f) + ")";
    return false;
  }
  *out = v;
  return true;
}

inline bool ParseList(const Flag& f, const std::string& text, std::vector<int>* out, std::string* error) {
  const char* blanks = " \t";
  std::vector<int> values;
  size_t at = text.find_first_not_of(blanks);
  while (at != std::string::npos) {
    const size_t end = text.find_first_of(", \t", at);
    const std::string item = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    long long v = 0;
    if (item.empty()) {
      *error = f.name + ": '" + text + "' has an empty element";
      return false;
    }
    if (!ParseWhole(f, item, &v, error)) {
      *error += " (in '" + text + "')";
      return false;
    }
    values.push_back(static_cast<int>(v));
    if (end == std::string::npos) break;
    // One separator: blanks, a comma, or a comma with blanks around it.
    at = text.find_first_not_of(blanks, end);
    if (at != std::string::npos && text[at] == ',') {
      at = text.find_first_not_of(blanks, at + 1);
      if (at == std::string::npos) {
        *error = f.name + ": '" + text + "' ends in a comma";
        return false;
      }
    }
  }
  if (values.empty()) {
    *error = f.name + ": needs at least one number";
    return false;
  }
  *out = std::move(values);
  return true;
}

inline std::string Shown(const Flag& f) {
  if (!f.shown.empty()) return f.shown;
  switch (f.kind) {
    case Flag::kInt: return std::to_string(*f.intValue);
    case Flag::kUnsigned: return std::to_string(*f.unsignedValue);
    case Flag::kDouble: return Number(*f.doubleValue);
    case Flag::kIntList: {
      std::string s;
      for (int v : *f.listValue) s += (s.empty() ? "" : " ") + std::to_string(v);
      return f.listValue->size() > 1 ? "\"" + s + "\"" : s;
    }
  }
  return "";
}

}  // namespace flags_detail

class FlagParser {
 public:
  // Takes the usage line now, while the variables hold their defaults.
  FlagParser(std::string program, std::vector<Flag> flags)
      : program_(std::move(program)), flags_(std::move(flags)) {
    usage_ = "Usage: " + program_;
    for (const Flag& f : flags_) {
      defaults_.push_back(flags_detail::Shown(f));
      usage_ += " [" + f.name + " " + defaults_.back() + "]";
    }
  }

  const std::string& usage() const { return usage_; }

  // The usage line, then one line per flag.
  std::string Help() const {
    auto line = [](std::string head, const std::string& text) {
      head.resize(std::max<size_t>(head.size() + 2, 22), ' ');
      return head + text + "\n";
    };
    std::string help = usage_ + "\n";
    for (size_t i = 0; i < flags_.size(); ++i) {
      const Flag& f = flags_[i];
      std::string text = f.help;
      if (f.kind != Flag::kUnsigned) text += " (" + flags_detail::Range(f) + ")";
      // A value shown in place of the default (a placeholder) is no default.
      if (f.shown.empty()) text += "; default " + defaults_[i];
      help += line("  " + f.name + (f.kind == Flag::kIntList ? " LIST" : " N"), text);
    }
    return help + line("  --help, -h", "this text");
  }

  FlagResult Parse(int argc, const char* const* argv) const {
    FlagResult result;
    for (int i = 1; i < argc; ++i)
      if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
        result.status = FlagResult::kHelp;
        return result;
      }
    std::vector<std::function<void()>> commits;
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      std::string value;
      bool inlineValue = false;
      const size_t eq = arg.find('=');
      if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg.resize(eq);
        inlineValue = true;
      }
      const Flag* flag = Find(arg);
      if (flag == nullptr) {
        result.status = FlagResult::kError;
        result.message = arg.compare(0, 1, "-") == 0 ? "unknown flag " + arg : "unexpected argument '" + arg + "'";
        return result;
      }
      if (!inlineValue) {
        // A flag where its value should be means the value was left out.
        if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
          result.status = FlagResult::kError;
          result.message = flag->name + " needs a value";
          return result;
        }
        value = argv[++i];
      }
      std::string error;
      if (!Stage(*flag, value, &commits, &error)) {
        result.status = FlagResult::kError;
        result.message = error;
        return result;
      }
    }
    for (auto& commit : commits) commit();
    return result;
  }

  // For a main(): on help prints the help text to `out` and returns 0; on
  // an error prints what was wrong and the usage line to `err` and returns
  // 2; when the flags are good returns -1 (go on).
  int Report(const FlagResult& result, FILE* out = stdout, FILE* err = stderr) const {
    switch (result.status) {
      case FlagResult::kHelp:
        std::fputs(Help().c_str(), out);
        return 0;
      case FlagResult::kError:
        std::fprintf(err, "%s: %s\n%s\n", program_.c_str(), result.message.c_str(), usage_.c_str());
        return 2;
      case FlagResult::kOk:
        break;
    }
    return -1;
  }

 private:
  const Flag* Find(const std::string& name) const {
    for (const Flag& f : flags_)
      if (f.name == name) return &f;
    return nullptr;
  }

  static bool Stage(const Flag& f, const std::string& text, std::vector<std::function<void()>>* commits,
                    std::string* error) {
    switch (f.kind) {
      case Flag::kInt:
      case Flag::kUnsigned: {
        long long v = 0;
        if (!flags_detail::ParseWhole(f, text, &v, error)) return false;
        if (f.kind == Flag::kInt)
          commits->push_back([p = f.intValue, v] { *p = static_cast<int>(v); });
        else
          commits->push_back([p = f.unsignedValue, v] { *p = static_cast<unsigned>(v); });
        return true;
      }
      case Flag::kDouble: {
        double v = 0;
        if (!flags_detail::ParseReal(f, text, &v, error)) return false;
        commits->push_back([p = f.doubleValue, v] { *p = v; });
        return true;
      }
      case Flag::kIntList: {
        std::vector<int> v;
        if (!flags_detail::ParseList(f, text, &v, error)) return false;
        commits->push_back([p = f.listValue, v] { *p = v; });
        return true;
      }
    }
    return false;
  }

  std::string program_;
  std::vector<Flag> flags_;
  std::vector<std::string> defaults_;
  std::string usage_;
};

}  // namespace bench

#endif  // BENCH_BENCHFLAGS_H

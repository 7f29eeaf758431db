// Puts the whole process into a locale whose decimal point is ',' (German),
// as a host with a user interface does by setlocale(LC_ALL, ""), and back
// into "C" afterwards.
//
//   DecimalCommaLocale comma;
//   ASSERT_EQ("", comma.Enter());
//   ASSERT_STREQ(",", std::localeconv()->decimal_point);
//   ... (the destructor sets "C" again)
//
// The locale is looked for by the names Linux and Windows give it. Where
// none is installed (a fresh Linux machine has only C and C.utf8), it is
// built from the sources of Debian's locales package with localedef into
// a folder of this process, which LOCPATH names while the locale is in use
// (glibc reads LOCPATH on every setlocale). The folder is removed when the
// program ends.
#ifndef TESTS_MESSAGING_DECIMALCOMMALOCALE_H
#define TESTS_MESSAGING_DECIMALCOMMALOCALE_H

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "QZ_API/QZ_OS.h"

class DecimalCommaLocale {
 public:
  DecimalCommaLocale() = default;
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
  ~DecimalCommaLocale() { Leave(); }

  // Sets the locale for the whole process (LC_ALL). Returns "" when its
  // decimal point is ',', else what was tried.
  std::string Enter() {
    std::string tried;
    // Linux's name, then the names Windows (and Wine) know.
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252", "German", "deu"}) {
      if (Set(name)) return "";
      tried += std::string(name) + " ";
    }
    const std::string built = BuiltFolder();
    if (built.empty()) return tried + "(localedef -i de_DE -f UTF-8 failed)";
    SetLocPath(built);
    if (Set("de_DE.UTF-8")) return "";
    SetLocPath("");
    return tried + "de_DE.UTF-8 with LOCPATH=" + built;
  }

  // "C" again for the whole process.
  void Leave() {
    std::setlocale(LC_ALL, "C");
    SetLocPath("");
  }

 private:
  static bool Set(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) return false;
    if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) return true;
    std::setlocale(LC_ALL, "C");
    return false;
  }

  // LOCPATH = `folder`, or as it was before the first change when
  // `folder` is empty. putenv keeps the text it is given: it lives in a
  // static.
  static void SetLocPath(const std::string& folder) {
    static const std::string before = [] {
      const char* v = std::getenv("LOCPATH");
      return std::string(v != nullptr ? v : "");
    }();
    static char entry[4096];
    const std::string text = "LOCPATH=" + (folder.empty() ? before : folder);
    std::strncpy(entry, text.c_str(), sizeof(entry) - 1);
    putenv(entry);
  }

  // The folder holding de_DE.UTF-8, built once per process ("" when
  // localedef failed).
  static std::string BuiltFolder() {
    struct Folder {
      std::filesystem::path path;
      bool ok = false;
      Folder() {
        path = std::filesystem::temp_directory_path() /
               ("eas_locale_" + std::to_string(qz::ProcessId()));
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path, ec);
        // Its exit status also counts warnings; the files tell.
        const std::string command =
            "localedef -i de_DE -f UTF-8 \"" + (path / "de_DE.UTF-8").string() + "\"";
        const int status = std::system(command.c_str());
        (void)status;
        ok = std::filesystem::exists(path / "de_DE.UTF-8" / "LC_NUMERIC", ec);
      }
      ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    };
    static Folder folder;
    return folder.ok ? folder.path.string() : std::string();
  }
};

#endif  // TESTS_MESSAGING_DECIMALCOMMALOCALE_H

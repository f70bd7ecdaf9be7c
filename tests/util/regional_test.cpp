#include <gtest/gtest.h>

#include <locale.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;

// glibc's newlocale never frees the search list it builds from LOCPATH, which only the
// installed-locale test below sets; the leak checker of the sanitizer build is told so. Without
// glibc's debug symbols the frame is named by its exported alias (argz_add_sep, not
// __argz_add_sep), and templates match anywhere in the name: the short form covers both.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep\nleak:argz_create_sep\n";
}

namespace {

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_.c_str(), old_->c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(RegionalSettings, BrazilianValues) {
  const TFormatSettings fs = BrazilianFormatSettings();
  EXPECT_EQ(fs.ShortDateFormat, u"dd/mm/yyyy");
  EXPECT_EQ(fs.DateSeparator, u'/');
  EXPECT_EQ(fs.TimeSeparator, u':');
  EXPECT_EQ(fs.DecimalSeparator, u',');
  EXPECT_EQ(fs.ThousandSeparator, u'.');
  EXPECT_EQ(fs.LongTimeFormat, u"hh:nn:ss");
  EXPECT_EQ(fs.CurrencyString, u"R$");
  EXPECT_EQ(fs.TwoDigitYearCenturyWindow, 50);
}

TEST(RegionalSettings, CLocalesAndMissingLocalesFallBackToBrazilian) {
  const TFormatSettings br = BrazilianFormatSettings();
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "C.utf8", "xx_YY.UTF-8", "pt_XX"})
    EXPECT_EQ(FormatSettingsFromLocales(name, name, name), br) << name;

  ScopedEnv all("LC_ALL", "C.UTF-8");
  EXPECT_EQ(ReadRegionalSettings(), br);
}

TEST(RegionalSettings, EnvironmentPrecedence) {
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  ScopedEnv time("LC_TIME", "en_US.UTF-8");
  {
    ScopedEnv all("LC_ALL", "pt_BR.UTF-8");
    EXPECT_EQ(LocaleNameFromEnvironment("LC_TIME"), "pt_BR.UTF-8");
  }
  ScopedEnv all("LC_ALL", "");
  EXPECT_EQ(LocaleNameFromEnvironment("LC_TIME"), "en_US.UTF-8");
  EXPECT_EQ(LocaleNameFromEnvironment("LC_NUMERIC"), "de_DE.UTF-8");
}

TEST(RegionalSettings, StrftimeFormatsBecomePatterns) {
  struct Row { const char* in; char16_t placeholder; const char16_t* out; char16_t sep; };
  const Row rows[] = {
      {"%d/%m/%Y", u'/', u"dd/mm/yyyy", u'/'},
      {"%m/%d/%Y", u'/', u"mm/dd/yyyy", u'/'},
      {"%d.%m.%Y", u'/', u"dd/mm/yyyy", u'.'},
      {"%Y-%m-%d", u'/', u"yyyy/mm/dd", u'-'},
      {"%D", u'/', u"mm/dd/yy", u'/'},
      {"%e/%-m/%y", u'/', u"d/m/yy", u'/'},
      {"%H:%M:%S", u':', u"hh:nn:ss", u':'},
      {"%T", u':', u"hh:nn:ss", u':'},
      {"%r", u':', u"hh:nn:ss ampm", u':'},
      {"%H.%M", u':', u"hh:nn", u'.'},
      {"%Y年%m月%d日", u'/', u"yyyy年mm月dd日", u'?'},
      {"%d/%m/%Y h", u'/', u"dd/mm/yyyy \"h\"", u'/'},
  };
  for (const Row& r : rows) {
    char16_t sep = u'?';
    EXPECT_EQ(StrftimeToPattern(r.in, r.placeholder, &sep), r.out) << r.in;
    EXPECT_EQ(sep, r.sep) << r.in;
  }
}

TEST(RegionalSettings, InjectedSettingsNestAndRestore) {
  const TFormatSettings* snapshot = &FormatSettings();
  EXPECT_EQ(&FormatSettings(), snapshot);  // the same object on every call
  TFormatSettings us = BrazilianFormatSettings();
  us.DecimalSeparator = u'.';
  us.ThousandSeparator = u',';
  {
    ScopedFormatSettings outer(us);
    EXPECT_EQ(FloatToStr(10.5), u"10.5");
    EXPECT_EQ(CreateFormatSettings().DecimalSeparator, u'.');
    {
      ScopedFormatSettings inner(BrazilianFormatSettings());
      EXPECT_EQ(FloatToStr(10.5), u"10,5");
    }
    EXPECT_EQ(FloatToStr(10.5), u"10.5");
  }
  EXPECT_EQ(&FormatSettings(), snapshot);
}

// Builds two real locales in a private folder, so the test does not depend on what the machine
// has installed. Needs the locale compiler and its sources (on Debian, the package locales): where
// they are missing the test is skipped and says so; a locale that was built but cannot be loaded
// fails it.
TEST(RegionalSettings, InstalledLocalesAreReadAndTheSnapshotStaysPut) {
  namespace fs = std::filesystem;
  std::string dirTemplate = (fs::temp_directory_path() / "tavro-locales-XXXXXX").string();
  if (mkdtemp(dirTemplate.data()) == nullptr) GTEST_SKIP() << "no temporary folder";
  const fs::path dir = dirTemplate;
  struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } cleanup{dir};
  for (const char* name : {"en_US", "de_DE"}) {
    const std::string cmd = std::string("localedef -i ") + name + " -f UTF-8 '" + (dir / name).string() +
                            ".UTF-8' 2>&1";
    std::string said;
    int status = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[512];
      while (fgets(buf, sizeof buf, p) != nullptr) said += buf;
      status = pclose(p);
    }
    // localedef answers 1 when it only warned; the locale is written all the same.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 127) GTEST_SKIP() << "localedef is not installed";
    if (code != 0 && code != 1)
      GTEST_SKIP() << "localedef cannot build " << name << ".UTF-8 here (on Debian its character maps and "
                   << "locale sources come with the package locales): " << said;
  }
  ScopedEnv locpath("LOCPATH", dir.c_str());
  for (const char* name : {"en_US.UTF-8", "de_DE.UTF-8"}) {
    locale_t loaded = newlocale(LC_ALL_MASK, name, locale_t{});
    ASSERT_NE(loaded, locale_t{}) << "localedef built " << name << " but it does not load from " << dir;
    freelocale(loaded);
  }
  const TFormatSettings before = FormatSettings();

  const TFormatSettings us = FormatSettingsFromLocales("en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8");
  EXPECT_EQ(us.ShortDateFormat, u"mm/dd/yyyy");
  EXPECT_EQ(us.DateSeparator, u'/');
  EXPECT_EQ(us.DecimalSeparator, u'.');
  EXPECT_EQ(us.ThousandSeparator, u',');
  EXPECT_EQ(us.LongTimeFormat, u"hh:nn:ss ampm");
  EXPECT_EQ(us.ShortTimeFormat, u"hh:nn ampm");
  EXPECT_EQ(us.CurrencyString, u"$");
  EXPECT_EQ(us.LongMonthNames[0], u"January");
  EXPECT_EQ(StrToDate(u"01/05/2023", us), EncodeDate(2023, 1, 5));
  EXPECT_EQ(FloatToStr(1234.5, us), u"1234.5");

  const TFormatSettings de = FormatSettingsFromLocales("de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8");
  EXPECT_EQ(de.ShortDateFormat, u"dd/mm/yyyy");
  EXPECT_EQ(de.DateSeparator, u'.');
  EXPECT_EQ(de.DecimalSeparator, u',');
  EXPECT_EQ(de.ThousandSeparator, u'.');
  EXPECT_EQ(de.CurrencyString, u"€");
  EXPECT_EQ(DateToStr(EncodeDate(2023, 1, 5), de), u"05.01.2023");

  // Categories are read independently: German dates with American numbers.
  {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    ScopedEnv numeric("LC_NUMERIC", "en_US.UTF-8");
    const TFormatSettings mixed = ReadRegionalSettings();
    EXPECT_EQ(mixed.DateSeparator, u'.');
    EXPECT_EQ(mixed.DecimalSeparator, u'.');
  }

  // A locale change after load reaches a new reading, never the snapshot.
  ScopedEnv all("LC_ALL", "en_US.UTF-8");
  EXPECT_EQ(ReadRegionalSettings().ShortDateFormat, u"mm/dd/yyyy");
  EXPECT_EQ(FormatSettings(), before);
}

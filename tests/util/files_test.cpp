/*
 * Drives the path, file, text, version and checksum helpers through their public functions and
 * compares exact results, including the text of exceptions. Tests that touch the disk share a
 * fixture that gives each one its own directory. They place and read raw bytes with plain streams,
 * so a fault in the library's reading cannot hide one in its writing. Several write tests end by
 * listing the whole directory, which shows a stray temporary as well as a missing file. The tests
 * that alter the process, by a lowered file-size limit or a killed child, undo or reap it before
 * they go on.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "util/files.h"
#include "util/text.h"
#include "util/types.h"

using namespace tavro;

namespace {

// A fresh directory per test, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the template must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/tavro-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  // A recursive removal is needed because tests leave nested directories, links and a FIFO behind.
  // The quotes keep the path a single shell word.
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // The narrow form serves the POSIX calls and stream helpers, U() the UTF-16 parameters of the
  // library; both name the same file.
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::u16string U(const std::string& name) const { return FromUtf8(Path(name)); }

  static void Put(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before the next call looks at it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, so an expected "" proves nothing about existence
  // unless Exists() is checked too.
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool Exists(const std::string& path) {
    struct stat st;
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
  }
  // Hidden names are included on purpose: the temporaries checked below start with a dot and would
  // otherwise go unnoticed.
  std::set<std::string> Entries() const {
    std::set<std::string> out;
    DIR* d = ::opendir(dir_.c_str());
    while (const dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.insert(e->d_name);
    ::closedir(d);
    return out;
  }

  std::string dir_;
};

// Runs fn and gives the message of the library exception it throws. The marker returned otherwise
// turns a missing throw into a readable mismatch; exceptions of other types pass through to the
// test framework.
std::string MessageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const Exception& e) {
    return ToUtf8(e.Message());
  }
  return "<no exception>";
}

TEST(Paths, Delimiters) {
  EXPECT_EQ(PathWithDelim(u""), u"");
  EXPECT_EQ(PathWithDelim(u"   "), u"");
  EXPECT_EQ(PathWithDelim(u" /dir "), u"/dir/");
  EXPECT_EQ(PathWithDelim(u"/dir/"), u"/dir/");
  // Only "/" counts as a delimiter already present when one is added, yet removal strips both
  // kinds. " /a/dir\\/ " loses its blanks first and then all three trailing marks, giving
  // "/a/dir".
  EXPECT_EQ(PathWithDelim(u"dir\\"), u"dir\\/");
  EXPECT_EQ(PathWithoutDelim(u"\\"), u"");
  EXPECT_EQ(PathWithoutDelim(u"/"), u"");
  EXPECT_EQ(PathWithoutDelim(u" /a/dir\\\\/ "), u"/a/dir");
  // The folder part keeps its final slash, so folder plus name gives back the input; a bare name
  // has an empty folder.
  EXPECT_EQ(ExtractFilePath(u"/a/b/c.rem"), u"/a/b/");
  EXPECT_EQ(ExtractFileName(u"/a/b/c.rem"), u"c.rem");
  EXPECT_EQ(ExtractFilePath(u"c.rem"), u"");
  EXPECT_EQ(ExtractFileName(u"c.rem"), u"c.rem");
}

TEST(Paths, ApplicationPathIsTheFolderOfTheRunningProgram) {
  const std::u16string app = ApplicationPath();
  ASSERT_FALSE(app.empty());
  EXPECT_EQ(app.back(), u'/');
  // This ties the test to a binary called test_util: renaming the build target breaks it. The
  // final slash lets a name be appended directly.
  EXPECT_TRUE(FileExists(app + u"test_util"));
}

TEST_F(FilesTest, FilesExistsMatchesMasksButNotDotEntries) {
  EXPECT_FALSE(FilesExists(U("*")));   // only "." and ".." are there
  // By plain wildcard rules ".*" would match both "." and "..", so false here shows that they are
  // skipped and not merely unmatched.
  EXPECT_FALSE(FilesExists(U(".*")));
  EXPECT_FALSE(FilesExists(U(".")));
  EXPECT_FALSE(FilesExists(U("..")));
  Put(Path("cb1201.rem"), "x");
  Put(Path("noext"), "x");
  ASSERT_EQ(::mkdir(Path("sub").c_str(), 0777), 0);
  EXPECT_TRUE(FilesExists(U("cb1201.rem")));
  EXPECT_TRUE(FilesExists(U("*.rem")));
  // Each "?" takes exactly one character: "cb", then "12" for the two marks, then "01.".
  EXPECT_TRUE(FilesExists(U("cb??01.*")));
  EXPECT_TRUE(FilesExists(U("sub")));  // directories count too
  EXPECT_TRUE(FilesExists(U("no*t")));
  EXPECT_FALSE(FilesExists(U("*.ret")));
  EXPECT_FALSE(FilesExists(U("CB1201.REM")));
  EXPECT_FALSE(FilesExists(U("[c]b1201.rem")));  // brackets are plain characters
  EXPECT_FALSE(FilesExists(U("missing/*")));
  // Path("") still adds the slash, so this call and the next both pass the directory followed by
  // an empty name. That matches nothing, although the directory exists.
  EXPECT_FALSE(FilesExists(U("")));
  EXPECT_FALSE(FilesExists(FromUtf8(dir_ + "/")));
  // If the name were cut at the zero character, the existing directory would be found and the
  // answer would be true.
  EXPECT_FALSE(FilesExists(FromUtf8(dir_) + std::u16string(1, u'\0') + u"x"));
  ::unlink(Path("cb1201.rem").c_str());
  // Only "noext" and "sub" remain, neither with a dot, so the mask succeeds only if "*.*" does not
  // insist on one.
  EXPECT_TRUE(FilesExists(U("*.*")));  // matches "noext" as well
}

TEST_F(FilesTest, ForceDirectoriesCreatesEveryMissingLevel) {
  EXPECT_TRUE(ForceDirectories(U("a/b/c/")));
  EXPECT_TRUE(DirectoryExists(U("a/b/c")));
  // Asking again for a tree that exists is a success, so callers need no check beforehand.
  EXPECT_TRUE(ForceDirectories(U("a/b/c")));
  Put(Path("file"), "x");
  // A regular file in the way, as parent or as the last level, gives false; only the empty name
  // throws.
  EXPECT_FALSE(ForceDirectories(U("file/sub")));
  EXPECT_FALSE(ForceDirectories(U("file")));
  EXPECT_EQ(MessageOf([] { ForceDirectories(u""); }), "Unable to create directory");
  EXPECT_FALSE(DirectoryExists(U("file")));
  EXPECT_TRUE(FileExists(U("file")));
  EXPECT_FALSE(FileExists(U("a")));
}

TEST_F(FilesTest, LinesAreWrittenInAnsiWithCrLfAfterEveryLine) {
  SaveLinesToFileAnsi(U("r.rem"), {u"AÇÃO 1", u"", u"€ 日"});
  // Ç, Ã and € become the single Windows-1252 bytes C7, C3 and 80, while 日 has no code there and
  // turns into "?". The empty middle line is a bare CR LF.
  EXPECT_EQ(Get(Path("r.rem")), "A\xC7\xC3O 1\r\n\r\n\x80 ?\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"r.rem"});  // no temporary left behind
}

TEST_F(FilesTest, ReplacingKeepsPermissionsAndLeavesNoTemporary) {
  // The old content is longer than the new, so an overwrite without truncation would leave a
  // visible tail.
  Put(Path("r.rem"), "old content that is longer");
  ASSERT_EQ(::chmod(Path("r.rem").c_str(), 0640), 0);
  SaveBytesToFile(U("r.rem"), "new");
  EXPECT_EQ(Get(Path("r.rem")), "new");
  struct stat st;
  ASSERT_EQ(::stat(Path("r.rem").c_str(), &st), 0);
  // The mask drops the file-type bits of st_mode and keeps the permission and special bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(), std::set<std::string>{"r.rem"});
}

TEST_F(FilesTest, ThroughASymbolicLinkTheTargetIsReplaced) {
  Put(Path("real.rem"), "old");
  ASSERT_EQ(::symlink(Path("real.rem").c_str(), Path("link.rem").c_str()), 0);
  SaveBytesToFile(U("link.rem"), "new");
  EXPECT_EQ(Get(Path("real.rem")), "new");
  struct stat st;
  // lstat is needed to see the link itself. Renaming a new file over link.rem would turn it into a
  // regular file and leave "old" in real.rem.
  ASSERT_EQ(::lstat(Path("link.rem").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAndNoPartialFile) {
  Put(Path("r.rem"), "previous remittance");
  // The file-size limit makes the write fail half-way, as a full disk would.
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with EFBIG instead, the source of "File too large".
  auto prev = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit lim = old;
  // Only the soft limit is lowered; the hard one stays, so the process may raise it again without
  // privileges.
  lim.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lim), 0);
  // Messages are only collected here and compared after the limit is restored, so that a report of
  // a failed check is not itself held to 100 bytes.
  const std::string msg = MessageOf([&] { SaveBytesToFile(U("r.rem"), std::string(1000, 'X')); });
  const std::string msgNew = MessageOf([&] { SaveBytesToFile(U("new.rem"), std::string(1000, 'X')); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, prev);

  EXPECT_EQ(msg, "Cannot create file \"" + Path("r.rem") + "\". File too large");
  EXPECT_EQ(msgNew, "Cannot create file \"" + Path("new.rem") + "\". File too large");
  EXPECT_EQ(Get(Path("r.rem")), "previous remittance");
  // new.rem had no earlier version, so its failed write must leave no entry at all.
  EXPECT_EQ(Entries(), std::set<std::string>{"r.rem"});
}

// A file written in parts is the parts joined; one whose producer fails half-way is not written,
// and the file it would have replaced stays as it was.
TEST_F(FilesTest, FileInPartsIsWholeOrNotWrittenAtAll) {
  // The producer is called with a writer and hands over its parts in order; an empty part is
  // allowed and adds nothing.
  SavePartsToFile(U("p.rem"), [](const FilePartWriter& gravar) {
    gravar("um\r\n");
    gravar("");
    gravar("dois\r\n");
  });
  EXPECT_EQ(Get(Path("p.rem")), "um\r\ndois\r\n");

  // The producer's exception must reach the caller, even though one part had already been
  // accepted.
  EXPECT_THROW(SavePartsToFile(U("p.rem"),
                               [](const FilePartWriter& gravar) {
                                 gravar("parte");
                                 throw Exception(u"falhou");
                               }),
               Exception);
  EXPECT_EQ(Get(Path("p.rem")), "um\r\ndois\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"p.rem"});
}

// A large file is handed to the disk in stretches, and synced beside the work, while its parts are
// still being made: the parts of several megabytes, of odd sizes, still make the file byte for
// byte, and a producer failing after the disk was asked to keep a stretch leaves the old file and
// no other.
TEST_F(FilesTest, LargeFileInPartsIsWholeOrNotWrittenAtAll) {
  std::string esperado;
  SavePartsToFile(U("g.rem"), [&](const FilePartWriter& gravar) {
    for (int i = 0; i < 1400; ++i) {
      // Sizes cycle from 4093 to 10093 bytes, 7093 on average, so 1400 parts make 9,930,200 bytes.
      // The letter changes with each part, so a lost, doubled or misplaced stretch shows up.
      const std::string parte(4093 + static_cast<size_t>(i % 7) * 1000, static_cast<char>('A' + i % 26));
      esperado += parte;
      gravar(parte);
    }
  });
  // Guards the premise: if the loop above is shortened, the file may become too small to exercise
  // the large-file path.
  ASSERT_GT(esperado.size(), size_t{8} << 20);
  EXPECT_EQ(Get(Path("g.rem")), esperado);

  EXPECT_THROW(SavePartsToFile(U("g.rem"),
                               [](const FilePartWriter& gravar) {
                                 // About 6.5 million bytes, 100 parts of 65,536, are handed over
                                 // before the failure.
                                 for (int i = 0; i < 100; ++i) gravar(std::string(1 << 16, 'Z'));
                                 throw Exception(u"falhou");
                               }),
               Exception);
  EXPECT_EQ(Get(Path("g.rem")), esperado);
  EXPECT_EQ(Entries(), std::set<std::string>{"g.rem"});
}

// A writer killed half way leaves its temporary beside the file; the next complete write of that
// name removes it, and only it: temporaries of other names, of a process that still lives or that
// someone holds open, and names the library does not make stay.
TEST_F(FilesTest, AKilledWritersTemporaryIsRemovedByTheNextWriteOfItsName) {
  // At 244 characters this is a valid file name, but adding the dot, the ".tavro-" mark, the
  // process id and ".tmp" in full would pass a NAME_MAX of 255. The name of the temporary has to
  // be shortened to fit.
  const std::string longo = std::string(240, 'n') + ".rem";
  for (const std::string& nome : {std::string("r.rem"), longo}) {
    SCOPED_TRACE(nome.size());
    Put(Path(nome), "anterior");
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    // The child dies by SIGKILL, which cannot be caught, so no destructor or handler can clean up.
    // Should it survive, _exit ends it before it can run the rest of the tests, and WIFSIGNALED
    // below reports the fault.
    if (filho == 0) {
      SavePartsToFile(FromUtf8(Path(nome)), [](const FilePartWriter& gravar) {
        gravar(std::string(2 << 20, 'X'));
        ::raise(SIGKILL);
      });
      ::_exit(0);
    }
    int estado = 0;
    // Waiting also reaps the child. Until then its process id still exists as a zombie, and the
    // next write has to find the owner gone.
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado));
    std::set<std::string> deixados = Entries();
    deixados.erase(nome);
    ASSERT_EQ(deixados.size(), 1u);
    const std::string temporario = *deixados.begin();
    EXPECT_EQ(temporario.rfind(".", 0), 0u) << temporario;
    // The writer's process id is part of the name, which is how a leftover can be traced to a
    // process that lives or not.
    EXPECT_NE(temporario.find(".tavro-" + std::to_string(filho) + "-"), std::string::npos) << temporario;
    EXPECT_LE(temporario.size(), size_t{NAME_MAX});
    EXPECT_EQ(Get(Path(nome)), "anterior");

    SaveBytesToFile(FromUtf8(Path(nome)), "novo");
    EXPECT_EQ(Get(Path(nome)), "novo");
    EXPECT_FALSE(Exists(Path(temporario)));
    ::unlink(Path(nome).c_str());
  }

  const std::string morto = "9999999";  // above any process id the system hands out
  const std::string vivo = std::to_string(::getpid());
  // Each name must stay for its own reason: another target, a living process, a file held open, no
  // target name, no leading dot, an id that is not a number, and a directory in place of a file.
  const std::set<std::string> ficam = {".outro.rem.tavro-" + morto + "-0.tmp", ".r.rem.tavro-" + vivo + "-7.tmp",
                                       ".r.rem.tavro-" + morto + "-2.tmp", ".tavro-" + morto + "-0.tmp",
                                       "r.rem.tavro-" + morto + "-0.tmp", ".r.rem.tavro-x" + morto + "-0.tmp",
                                       ".r.rem.tavro-" + morto + "-3.tmp"};
  for (const std::string& n : ficam) Put(Path(n), "x");
  // Held open for writing by a process the system here does not know (another machine's).
  const int aberto = ::open(Path(".r.rem.tavro-" + morto + "-2.tmp").c_str(), O_WRONLY);
  ASSERT_GE(aberto, 0);
  // flock belongs to the open file description, so another open of this file sees it as locked
  // even within this process. The descriptor must stay open until the save below is done.
  ASSERT_EQ(::flock(aberto, LOCK_SH), 0);
  ::unlink(Path(".r.rem.tavro-" + morto + "-3.tmp").c_str());
  ASSERT_EQ(::mkdir(Path(".r.rem.tavro-" + morto + "-3.tmp").c_str(), 0777), 0);
  // This one meets every condition for removal: right target, dead process, regular file, held by
  // nobody. It is not in ficam, so the final comparison requires it to be gone.
  Put(Path(".r.rem.tavro-" + morto + "-1.tmp"), "x");
  SaveBytesToFile(U("r.rem"), "novo");
  ::close(aberto);
  std::set<std::string> esperado = ficam;
  esperado.insert("r.rem");
  EXPECT_EQ(Entries(), esperado);
}

TEST_F(FilesTest, WriteFailuresNameTheFileAndTheReason) {
  // Saving does not create missing folders; the system's own reason ends the message.
  EXPECT_EQ(MessageOf([&] { SaveBytesToFile(U("missing/r.rem"), "x"); }),
            "Cannot create file \"" + Path("missing/r.rem") + "\". No such file or directory");
  ASSERT_EQ(::mkdir(Path("sub").c_str(), 0777), 0);
  EXPECT_EQ(MessageOf([&] { SaveBytesToFile(U("sub"), "x"); }),
            "Cannot create file \"" + Path("sub") + "\". Is a directory");
  // rfind with position 0 is a starts-with test: it gives 0 on a match at the front and npos
  // otherwise. Only the beginning of the message is fixed for these names.
  EXPECT_EQ(MessageOf([&] { SaveBytesToFile(U("a") + std::u16string(1, u'\0'), "x"); }).rfind("Cannot create file", 0),
            0u);
  EXPECT_EQ(MessageOf([] { SaveBytesToFile(u"", "x"); }).rfind("Cannot create file", 0), 0u);
  EXPECT_EQ(Entries(), std::set<std::string>{"sub"});
}

TEST_F(FilesTest, WriteToTXT) {
  WriteToTXT(u"", "x", true, true, true);  // no name: nothing

  WriteToTXT(U("empty.txt"), "", false, false, false);
  // Needed beside the next check, since Get() gives "" for a missing file as well.
  EXPECT_TRUE(Exists(Path("empty.txt")));
  EXPECT_EQ(Get(Path("empty.txt")), "");
  // A new file gets its line break even without bytes, whereas appending nothing to the existing
  // log below adds no break.
  WriteToTXT(U("crlf.txt"), "", false, true, false);
  EXPECT_EQ(Get(Path("crlf.txt")), "\r\n");

  WriteToTXT(U("log.txt"), "one", true, true, false);
  WriteToTXT(U("log.txt"), "two", true, true, false);
  WriteToTXT(U("log.txt"), "", true, true, false);  // existing file, no bytes: untouched
  EXPECT_EQ(Get(Path("log.txt")), "one\r\ntwo\r\n");
  // With the third argument false the call replaces the whole log instead of adding to it.
  WriteToTXT(U("log.txt"), "three", false, false, false);
  EXPECT_EQ(Get(Path("log.txt")), "three");

  EXPECT_THROW(WriteToTXT(U("x/y/z.txt"), "abc", false, false, false), Exception);
  // With true the two missing levels x and y are created, where the call above threw.
  WriteToFile(U("x/y/z.txt"), "abc", true);
  EXPECT_EQ(Get(Path("x/y/z.txt")), "abc");
}

TEST_F(FilesTest, WriteLogAppendsAndSwallowsFailures) {
  WriteLog(U("a.log"), "first", false);
  // The explicit length keeps this at six bytes. Translation also turns the CR and LF inside the
  // data into marks, so each entry stays on one line, and only then comes the real line break.
  WriteLog(U("a.log"), std::string("\x02OK\r\n\x04", 6), true);
  EXPECT_EQ(Get(Path("a.log")), "first\r\n[STX]OK[CR][LF][4]\r\n");
  // An exception here would fail the test; the folder is not created either.
  WriteLog(U("missing/a.log"), "x", false);
  WriteLog(u"", "x", false);
  EXPECT_FALSE(Exists(Path("missing")));
}

TEST(Files, TranslateUnprintable) {
  // The count of 15 is required because the data begins with a zero byte, where a plain literal
  // would end. Some control codes have a name and the others appear in decimal, as do the bytes
  // from 127 up.
  const std::string bytes("\x00\x01\x04\x07\x09\x11\x1b\x1d\x1e A~\x7f\x80\xc8", 15);
  EXPECT_EQ(TranslateUnprintable(bytes), u"[NUL][SOH][4][7][TAB][WAK][ESC][GS][30] A~[127][128][200]");
}

TEST(Files, DecodeTextBytesByByteOrderMark) {
  // The literal is split after the mark because "A" is a hex digit and would otherwise be read as
  // part of the escape.
  EXPECT_EQ(DecodeTextBytes("\xEF\xBB\xBF" "A\xC3\xA7\xC3\xA3o"), u"Ação");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFF\xFE" "A\x00\xE7\x00\xAC\x20", 8)), u"Aç€");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFE\xFF" "\x00" "A\x00\xE7\x20\xAC", 8)), u"Aç€");
  EXPECT_EQ(DecodeTextBytes("A\xE7\x80"), u"Aç€");  // no mark: Windows-1252
  // Five bytes: the mark, one full unit for "A", and a lone byte that cannot form a unit and
  // becomes one replacement character.
  EXPECT_EQ(DecodeTextBytes(std::string("\xFF\xFE" "A\x00" "B", 5)), u"A\uFFFD");
  EXPECT_EQ(DecodeTextBytes(""), u"");
}

TEST(Files, SplitTextLines) {
  using V = std::vector<std::u16string>;
  EXPECT_EQ(SplitTextLines(u""), V{});
  // A break ends a line rather than separating two, so a final break adds no extra empty line.
  EXPECT_EQ(SplitTextLines(u"\r\n"), V{u""});
  EXPECT_EQ(SplitTextLines(u"a\r\nb\rc\nd"), (V{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitTextLines(u"a\r\n\r\n"), (V{u"a", u""}));
  // Only CR followed by LF is a single break; LF followed by CR is two, hence the empty line
  // between.
  EXPECT_EQ(SplitTextLines(u"a\n\rb\r"), (V{u"a", u"", u"b"}));
}

TEST_F(FilesTest, LoadLinesFromFile) {
  Put(Path("ret.txt"), "\xEF\xBB\xBF" "JOS\xC3\x89\r\nMAR\xC3\x8D" "A\r\n");
  EXPECT_EQ(LoadLinesFromFile(U("ret.txt")), (std::vector<std::u16string>{u"JOSÉ", u"MARÍA"}));
  Put(Path("ansi.txt"), "JOS\xC9\nX");
  // Without a mark the C9 byte is read as É, and a last line with no break still counts.
  EXPECT_EQ(LoadLinesFromFile(U("ansi.txt")), (std::vector<std::u16string>{u"JOSÉ", u"X"}));
  EXPECT_EQ(MessageOf([&] { LoadTextFromFile(U("none.txt")); }),
            "Cannot open file \"" + Path("none.txt") + "\". No such file or directory");
  EXPECT_EQ(MessageOf([&] { LoadTextFromFile(FromUtf8(dir_)); }),
            "Cannot open file \"" + dir_ + "\". Is a directory");
  // Only a regular file is read: a FIFO without writer would block, a device never end.
  ASSERT_EQ(::mkfifo(Path("fila").c_str(), 0600), 0);
  EXPECT_EQ(MessageOf([&] { LoadBytesFromFile(U("fila")); }),
            "Cannot open file \"" + Path("fila") + "\". Not a regular file");
  EXPECT_EQ(MessageOf([&] { LoadBytesFromFile(u"/dev/zero"); }), "Cannot open file \"/dev/zero\". Not a regular file");
}

TEST(Files, TextKinds) {
  EXPECT_TRUE(StringIsINI(u"[A]\r\nB=1"));
  // The presence of "[", "]" and "=" is enough, in whatever order.
  EXPECT_TRUE(StringIsINI(u"=]["));
  EXPECT_FALSE(StringIsINI(u"[A]"));
  EXPECT_TRUE(StringIsXML(u"<a/>"));
  EXPECT_FALSE(StringIsXML(u"<a"));
  EXPECT_TRUE(StringIsAFile(u"/tmp/boleto.ini"));
  // The form of the text decides here, and 254 characters is the longest accepted.
  EXPECT_TRUE(StringIsAFile(std::u16string(254, u'a')));
  EXPECT_FALSE(StringIsAFile(std::u16string(255, u'a')));
  EXPECT_FALSE(StringIsAFile(u""));
  EXPECT_FALSE(StringIsAFile(u"<x>"));
  EXPECT_FALSE(StringIsAFile(u"[A]\nB=1"));
}

TEST(Versions, FormataSubVer) {
  EXPECT_EQ(FormataSubVer(u"12"), u"000000012");
  EXPECT_EQ(FormataSubVer(u" 12 "), u"000000012");
  EXPECT_EQ(FormataSubVer(u"1a"), u"1a");
  // Blanks trim to an empty result, unlike the truly empty string on the next line, which is
  // padded to nine zeros.
  EXPECT_EQ(FormataSubVer(u"   "), u"");
  EXPECT_EQ(FormataSubVer(u""), u"000000000");
  // Ten digits are cut to the first nine, so longer numbers that differ only after the ninth digit
  // come out equal.
  EXPECT_EQ(FormataSubVer(u"1234567890"), u"123456789");
}

TEST(Versions, CompareVersions) {
  EXPECT_LT(CompareVersions(u"1.2", u"1.2.1"), 0);
  // Parts compare as numbers: as plain text "10" would sort before "9".
  EXPECT_GT(CompareVersions(u"1.10", u"1.9"), 0);
  EXPECT_EQ(CompareVersions(u" 1.0 ", u"1.0"), 0);
  EXPECT_EQ(CompareVersions(u"1.2.3", u"1.2.4"), -1);
  EXPECT_EQ(CompareVersions(u"2.0", u"1.9"), 9);  // +10 at the top level, -1 below
  EXPECT_EQ(CompareVersions(u"1.0", u"1.0.0"), 0);  // "0" and "" both read as zero
  EXPECT_GT(CompareVersions(u"1-b", u"1-a", u'-'), 0);
  EXPECT_EQ(CompareVersions(u"1.1", u"1.2", u'-'), -1);  // one part, compared as text
  std::u16string longa, longb;
  // These versions have 27 parts, where a weight growing tenfold per level would overflow 64 bits.
  // The top-level difference still wins over the last part, and the result is plain 1 or -1.
  for (int i = 0; i < 25; ++i) {
    longa += u"1.";
    longb += u"1.";
  }
  EXPECT_EQ(CompareVersions(u"2." + longa + u"0", u"1." + longb + u"9"), 1);
  EXPECT_EQ(CompareVersions(u"1." + longa + u"0", u"1." + longb + u"9"), -1);
}

TEST(Checks, LastErrorCrcAndCrypt) {
  EXPECT_EQ(GetLastErrorAsHexaStr(5), u"00000005");
  EXPECT_EQ(GetLastErrorAsHexaStr(0xDEADBEEF), u"DEADBEEF");
  // errno is set right before the call without an argument, because other calls in between could
  // change it.
  errno = ENOENT;
  EXPECT_EQ(GetLastErrorAsHexaStr(), u"00000002");

  // The digits 1 to 9 are the customary check input for CRCs, and 29B1 is the known result for
  // this polynomial and start value.
  EXPECT_EQ(StringCrcCCITT("123456789", 0xFFFF, 0x1021), 0x29B1);
  EXPECT_EQ(StringCrcCCITT("", 0xFFFF, 0x1021), 0xFFFF);

  // "A" XOR "A" would give zero, and the key byte 41 stands in its place; "B" XOR "A" is 42 XOR 41
  // = 03.
  EXPECT_EQ(StrCrypt("AB", "A"), std::string("\x41\x03"));
  EXPECT_EQ(StrCrypt(StrCrypt("Boleto 2024", "k3y"), "k3y"), "Boleto 2024");
  EXPECT_EQ(StrCrypt("abc", ""), "abc");
  // A zero byte comes back as the key byte of its position.
  EXPECT_EQ(StrCrypt(StrCrypt(std::string("a\0c", 3), "xyz"), "xyz"), "ayc");
}

}  // namespace

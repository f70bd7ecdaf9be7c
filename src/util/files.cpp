#include "util/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "util/inifile.h"
#include "util/sync_ao_lado.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

constexpr char16_t kDelim = u'/';

// Large enough that the calls are few, small enough that the disk starts well before the end; a
// power of two, so that a stretch ends on a page's end.
constexpr off_t kWritebackStretch = off_t{1} << 20;
// How much more of a file is written before the disk is asked again to keep it (see
// SyncAoLado): few requests, and a last stretch short enough to be kept quickly.
constexpr off_t kSyncStretch = off_t{4} << 20;

// A NUL inside a name would silently cut it at the system boundary: such a name is refused.
bool ToOsPath(std::u16string_view name, std::string& out) {
  if (name.find(u'\0') != std::u16string_view::npos) return false;
  out = ToUtf8(name);
  return true;
}

std::u16string Reason(int err) { return FromUtf8(std::generic_category().message(err)); }

[[noreturn]] void FailCreate(std::u16string_view name, int err) {
  throw Exception(ZuvoStr(Format(u"Cannot create file \"%s\". %s", {name, Reason(err)})));
}

[[noreturn]] void FailOpen(std::u16string_view name, const std::u16string& reason) {
  throw Exception(ZuvoStr(Format(u"Cannot open file \"%s\". %s", {name, reason})));
}

[[noreturn]] void FailOpen(std::u16string_view name, int err) { FailOpen(name, Reason(err)); }

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string OsDirOf(const std::string& path) {
  const size_t pos = path.rfind('/');
  if (pos == std::string::npos) return ".";
  if (pos == 0) return "/";
  return path.substr(0, pos);
}

// Windows-style mask: "*" any run, "?" any one character, everything else literal.
bool MatchMask(std::u16string_view name, std::u16string_view mask) {
  size_t n = 0, m = 0, starM = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == u'?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == u'*') {
      starM = m++;
      starN = n;
    } else if (starM != std::u16string_view::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

bool NextPart(std::u16string_view text, size_t& pos, char16_t delim, std::u16string& part) {
  if (pos > text.size()) {
    part.clear();
    return false;
  }
  const size_t d = text.find(delim, pos);
  if (d == std::u16string_view::npos) {
    part = text.substr(pos);
    pos = text.size() + 1;
  } else {
    part = text.substr(pos, d - pos);
    pos = d + 1;
  }
  return true;
}

}  // namespace

// ---- Paths ----

std::u16string ApplicationPath() {
  std::string buf(PATH_MAX, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  const size_t pos = buf.rfind('/');
  if (pos == std::string::npos) return {};
  return PathWithDelim(FromUtf8(pos == 0 ? std::string("/") : buf.substr(0, pos)));
}

std::u16string PathWithDelim(std::u16string_view APath) {
  std::u16string p = Trim(APath);
  if (!p.empty() && p.back() != kDelim) p.push_back(kDelim);
  return p;
}

std::u16string PathWithoutDelim(std::u16string_view APath) {
  std::u16string p = Trim(APath);
  while (!p.empty() && (p.back() == u'/' || p.back() == u'\\')) p.pop_back();
  return p;
}

std::u16string ExtractFilePath(std::u16string_view FileName) {
  const size_t pos = FileName.rfind(kDelim);
  return pos == std::u16string_view::npos ? std::u16string() : std::u16string(FileName.substr(0, pos + 1));
}

std::u16string ExtractFileName(std::u16string_view FileName) {
  const size_t pos = FileName.rfind(kDelim);
  return std::u16string(pos == std::u16string_view::npos ? FileName : FileName.substr(pos + 1));
}

bool FilesExists(std::u16string_view FileMask) {
  std::string os;
  if (FileMask.empty() || !ToOsPath(FileMask, os)) return false;
  const std::u16string mask = ExtractFileName(FileMask);
  if (mask.empty() || mask == u"." || mask == u"..") return false;
  if (mask.find_first_of(u"*?") == std::u16string::npos) {
    struct stat st;
    return ::lstat(os.c_str(), &st) == 0;
  }
  // "*.*" means every entry, dotted or not, as it does for the hosts' own file dialogs.
  const std::u16string pattern = mask == u"*.*" ? u"*" : mask;
  DIR* dir = ::opendir(OsDirOf(os).c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    if (MatchMask(FromUtf8(n), pattern)) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool FileExists(std::u16string_view FileName) {
  std::string os;
  struct stat st;
  return !FileName.empty() && ToOsPath(FileName, os) && ::stat(os.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::u16string_view Directory) {
  std::string os;
  struct stat st;
  return !Directory.empty() && ToOsPath(Directory, os) && ::stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(std::u16string_view Dir) {
  if (Dir.empty()) throw Exception(ZuvoStr(u"Unable to create directory"));
  std::string os;
  if (!ToOsPath(Dir, os)) return false;
  while (os.size() > 1 && os.back() == '/') os.pop_back();
  struct stat st;
  if (::stat(os.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  for (size_t pos = os.find('/', 1); pos != std::string::npos; pos = os.find('/', pos + 1))
    ::mkdir(os.substr(0, pos).c_str(), 0777);
  ::mkdir(os.c_str(), 0777);
  return ::stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- The library's temporary files ----

namespace {

// What a temporary's name holds of its target's: the name itself, or where that would make the
// temporary's name longer than a folder entry may be, its start and a hash of the whole.
constexpr size_t kMaxNomeNoTemporario = NAME_MAX - 30;

std::string NomeNoTemporario(std::string_view alvo) {
  if (alvo.size() <= kMaxNomeNoTemporario) return std::string(alvo);
  size_t corte = kMaxNomeNoTemporario - 9;
  // Cut on a character's start: the name stays valid UTF-8.
  while (corte > 0 && (static_cast<unsigned char>(alvo[corte]) & 0xC0) == 0x80) --corte;
  uint32_t h = 2166136261u;
  for (const char c : alvo) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  static const char hex[] = "0123456789abcdef";
  std::string r(alvo.substr(0, corte));
  r.push_back('~');
  for (int i = 7; i >= 0; --i) r.push_back(hex[(h >> (i * 4)) & 0xF]);
  return r;
}

// The target's part and the writer's process id of a temporary's name; false for any other name.
bool LerNomeDeTemporario(std::string_view entrada, std::string_view& alvo, long& pid) {
  constexpr std::string_view kMarca = ".tavro-", kFim = ".tmp";
  if (entrada.size() < 2 || entrada[0] != '.' || !entrada.ends_with(kFim)) return false;
  entrada.remove_suffix(kFim.size());
  const size_t traco = entrada.rfind('-');
  if (traco == std::string_view::npos || traco + 1 == entrada.size()) return false;
  const auto digitos = [](std::string_view s) {
    return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digitos(entrada.substr(traco + 1))) return false;
  const size_t marca = entrada.rfind(kMarca, traco);
  if (marca == std::string_view::npos || marca < 2) return false;
  const std::string_view p = entrada.substr(marca + kMarca.size(), traco - marca - kMarca.size());
  if (!digitos(p)) return false;
  pid = std::stol(std::string(p));
  if (pid <= 0 || pid > INT_MAX) return false;
  alvo = entrada.substr(1, marca - 1);
  return true;
}

}  // namespace

int AbrirTemporario(const std::string& Pasta, std::string_view Nome, std::string& Temporario) {
  static std::atomic<unsigned> counter{0};
  std::string pasta = Pasta;
  if (pasta.empty() || pasta.back() != '/') pasta.push_back('/');
  const std::string prefixo = pasta + "." + NomeNoTemporario(Nome) + ".tavro-" + std::to_string(::getpid()) + "-";
  for (int tries = 0;; ++tries) {
    Temporario = prefixo + std::to_string(counter++) + ".tmp";
    const int fd = ::open(Temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held while the file is written, so that no one takes it for abandoned, not even a process
      // whose ids are not this one's (another machine's, another container's on a shared folder).
      (void)::flock(fd, LOCK_SH);
      return fd;
    }
    if (errno != EEXIST || tries >= 100) return -1;
  }
}

void RemoverTemporariosAbandonados(const std::string& Pasta, const std::vector<std::string>& Nomes) {
  if (Nomes.empty()) return;
  std::vector<std::string> alvos;
  alvos.reserve(Nomes.size());
  for (const std::string& n : Nomes) alvos.push_back(NomeNoTemporario(n));
  std::sort(alvos.begin(), alvos.end());
  DIR* dir = ::opendir(Pasta.empty() ? "." : Pasta.c_str());
  if (dir == nullptr) return;
  const int dfd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    std::string_view alvo;
    long pid = 0;
    if (!LerNomeDeTemporario(e->d_name, alvo, pid) || !std::binary_search(alvos.begin(), alvos.end(), alvo)) continue;
    // A writer that still lives keeps its file; so does one that holds it from elsewhere.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      (void)::unlinkat(dfd, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// ---- Writing ----

// A file written whole under its temporary name, not yet given its own.
struct TGravacaoConjunta::Escrito {
  std::u16string nome;  // as the caller gave it, for the messages
  std::string caminho;  // the file to replace (a link's target)
  std::string pasta;    // its folder, with a trailing "/"
  std::string temporario;
};

namespace {

using Escrito = TGravacaoConjunta::Escrito;

Escrito EscreverTemporario(std::u16string_view FileName, const std::function<void(const FilePartWriter&)>& Produce) {
  Escrito r;
  r.nome = FileName;
  std::string& path = r.caminho;
  if (FileName.empty()) FailCreate(FileName, ENOENT);
  if (!ToOsPath(FileName, path)) FailCreate(FileName, EINVAL);

  // Through a symbolic link the file it points to is replaced, not the link.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      path = real;
      std::free(real);
    }
  }
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) FailCreate(FileName, EISDIR);
  // Renaming would get past a file the process may not write; such a file stays protected.
  if (exists && ::access(path.c_str(), W_OK) != 0) FailCreate(FileName, errno);

  r.pasta = OsDirOf(path);
  if (r.pasta.back() != '/') r.pasta.push_back('/');
  const size_t barra = path.rfind('/');
  const int fd = AbrirTemporario(r.pasta, barra == std::string::npos ? path : path.substr(barra + 1), r.temporario);
  if (fd < 0) FailCreate(FileName, errno);
  const std::string& tmp = r.temporario;
  // A replaced file keeps its permissions; a new one gets the process's defaults.
  if (exists) (void)::fchmod(fd, st.st_mode & 07777);

  int err = 0;
  // The disk is given what is written as the rest is still being made: the sync below then waits
  // for the last stretch only, where a large remittance would otherwise wait for all its bytes at
  // the end. The sync stays the one that answers for the file.
  off_t written = 0, started = 0, synced = 0;
  SyncAoLado aoLado(fd);
  try {
    Produce([&](std::string_view part) {
      if (err == 0 && !WriteAll(fd, part)) err = errno;
      written += static_cast<off_t>(part.size());
      // Whole stretches only: a page still being filled is not put under writeback, where the
      // next part would have to wait for it.
      const off_t whole = written & ~(kWritebackStretch - 1);
      if (err == 0 && whole > started) {
        (void)::sync_file_range(fd, started, whole - started, SYNC_FILE_RANGE_WRITE);
        started = whole;
      }
      if (err == 0 && written - synced >= kSyncStretch) {
        aoLado.Pede();
        synced = written;
      }
    });
  } catch (...) {
    aoLado.Termina();
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  // The last sync runs beside the thread's one still under way, if any: it waits for the disk as
  // that one does, and would otherwise wait for it first.
  if (err == 0) {
    aoLado.Encerra();
    if (::fsync(fd) != 0) err = errno;
  }
  const int errAoLado = aoLado.Termina();
  if (err == 0) err = errAoLado;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    FailCreate(FileName, err);
  }
  return r;
}

// Gives each written file its own name, makes the names survive a crash as well as the content,
// and removes what earlier writers of those names left behind.
void DarNomes(std::vector<Escrito>& escritos) {
  for (size_t i = 0; i < escritos.size(); ++i) {
    Escrito& e = escritos[i];
    if (::rename(e.temporario.c_str(), e.caminho.c_str()) != 0) {
      const int err = errno;
      const std::u16string nome = e.nome;
      for (size_t j = i; j < escritos.size(); ++j) ::unlink(escritos[j].temporario.c_str());
      escritos.clear();
      FailCreate(nome, err);
    }
    e.temporario.clear();
  }
  std::vector<std::pair<std::string, std::string>> porPasta;
  for (const Escrito& e : escritos) porPasta.emplace_back(e.pasta, e.caminho.substr(e.caminho.rfind('/') + 1));
  std::sort(porPasta.begin(), porPasta.end());
  for (size_t i = 0; i < porPasta.size();) {
    const std::string& pasta = porPasta[i].first;
    std::vector<std::string> nomes;
    for (; i < porPasta.size() && porPasta[i].first == pasta; ++i) nomes.push_back(porPasta[i].second);
    const int dfd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      (void)::fsync(dfd);
      ::close(dfd);
    }
    RemoverTemporariosAbandonados(pasta, nomes);
  }
  escritos.clear();
}

}  // namespace

void SaveBytesToFile(std::u16string_view FileName, std::string_view Bytes) {
  SavePartsToFile(FileName, [&](const FilePartWriter& write) { write(Bytes); });
}

void SavePartsToFile(std::u16string_view FileName, const std::function<void(const FilePartWriter&)>& Produce) {
  std::vector<Escrito> escritos{EscreverTemporario(FileName, Produce)};
  DarNomes(escritos);
}

TGravacaoConjunta::TGravacaoConjunta() = default;

TGravacaoConjunta::~TGravacaoConjunta() {
  for (const Escrito& e : fEscritos) ::unlink(e.temporario.c_str());
}

void TGravacaoConjunta::Gravar(std::u16string_view FileName, const std::function<void(const FilePartWriter&)>& Produce) {
  fEscritos.push_back(EscreverTemporario(FileName, Produce));
}

void TGravacaoConjunta::Concluir() { DarNomes(fEscritos); }

std::string EncodeLinesAnsi(const std::vector<std::u16string>& Lines) {
  std::string out;
  for (const std::u16string& line : Lines) {
    out += NativeStringToAnsi(line);
    out += "\r\n";
  }
  return out;
}

void SaveLinesToFileAnsi(std::u16string_view FileName, const std::vector<std::u16string>& Lines) {
  SaveBytesToFile(FileName, EncodeLinesAnsi(Lines));
}

void WriteToTXT(std::u16string_view ArqTXT, std::string_view ABinaryString, bool AppendIfExists,
                bool AddLineBreak, bool ForceDirectory) {
  if (ArqTXT.empty()) return;
  const bool exists = FileExists(ArqTXT);
  if (exists && ABinaryString.empty()) return;
  if (!exists && ForceDirectory) {
    const std::u16string dir = ExtractFilePath(ArqTXT);
    if (!dir.empty() && !DirectoryExists(dir)) ForceDirectories(dir);
  }
  std::string content;
  if (AppendIfExists && exists) content = LoadBytesFromFile(ArqTXT);
  content.append(ABinaryString);
  if (AddLineBreak) content += "\r\n";
  SaveBytesToFile(ArqTXT, content);
}

void WriteToFile(std::u16string_view Arq, std::string_view ABinaryString, bool ForceDirectory) {
  WriteToTXT(Arq, ABinaryString, false, false, ForceDirectory);
}

void WriteLog(std::u16string_view ArqTXT, std::string_view ABinaryString, bool Traduz) {
  std::string path;
  if (ArqTXT.empty() || !ToOsPath(ArqTXT, path)) return;
  std::string line = Traduz ? NativeStringToAnsi(TranslateUnprintable(ABinaryString)) : std::string(ABinaryString);
  line += "\r\n";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  (void)WriteAll(fd, line);
  ::close(fd);
}

std::u16string TranslateUnprintable(std::string_view ABinaryString) {
  std::u16string out;
  for (char ch : ABinaryString) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 32 && b <= 126) {
      out.push_back(b);
      continue;
    }
    const char16_t* nome = nullptr;
    switch (b) {
      case 0: nome = u"[NUL]"; break;
      case 1: nome = u"[SOH]"; break;
      case 2: nome = u"[STX]"; break;
      case 3: nome = u"[ETX]"; break;
      case 5: nome = u"[ENQ]"; break;
      case 6: nome = u"[ACK]"; break;
      case 8: nome = u"[BS]"; break;
      case 9: nome = u"[TAB]"; break;
      case 10: nome = u"[LF]"; break;
      case 12: nome = u"[FF]"; break;
      case 13: nome = u"[CR]"; break;
      case 17: nome = u"[WAK]"; break;
      case 21: nome = u"[NAK]"; break;
      case 27: nome = u"[ESC]"; break;
      case 28: nome = u"[FS]"; break;
      case 29: nome = u"[GS]"; break;
      default: break;
    }
    if (nome != nullptr) out += nome;
    else out += u"[" + IntToStr(b) + u"]";
  }
  return out;
}

// ---- Reading ----

std::u16string DecodeTextBytes(std::string_view Bytes) {
  auto starts = [&](std::string_view bom) { return Bytes.substr(0, bom.size()) == bom; };
  if (starts("\xEF\xBB\xBF")) return FromUtf8(Bytes.substr(3));
  const bool le = starts("\xFF\xFE"), be = starts("\xFE\xFF");
  if (!le && !be) return AnsiToNativeString(Bytes);
  std::u16string out;
  out.reserve(Bytes.size() / 2);
  size_t i = 2;
  for (; i + 1 < Bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(Bytes[le ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(Bytes[le ? i + 1 : i]);
    out.push_back(static_cast<char16_t>(hi << 8 | lo));
  }
  // A dangling half character is shown, not dropped, so a cut file does not pass unnoticed.
  if (i < Bytes.size()) out.push_back(u'\uFFFD');
  return out;
}

namespace {

// Opens a regular file for reading; its size in `tamanho`. Opened without waiting, so that a FIFO
// without writer cannot block the caller, and taken only when it is a regular file: a device such
// as /dev/zero would be read until memory runs out.
int AbreArquivoRegular(std::u16string_view FileName, size_t& tamanho) {
  std::string path;
  if (FileName.empty()) FailOpen(FileName, ENOENT);
  if (!ToOsPath(FileName, path)) FailOpen(FileName, EINVAL);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) FailOpen(FileName, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    FailOpen(FileName, err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) FailOpen(FileName, EISDIR);
    FailOpen(FileName, u"Not a regular file");
  }
  tamanho = static_cast<size_t>(st.st_size);
  return fd;
}

}  // namespace

TArquivoLido::TArquivoLido(std::u16string_view FileName) : fNome(FileName) {
  size_t tamanho = 0;
  fFd = AbreArquivoRegular(FileName, tamanho);
  fTamanho = tamanho;
}

TArquivoLido::~TArquivoLido() {
  if (fFd >= 0) ::close(fFd);
}

TArquivoLido::TArquivoLido(TArquivoLido&& outro) noexcept
    : fNome(std::move(outro.fNome)), fFd(outro.fFd), fTamanho(outro.fTamanho) {
  outro.fFd = -1;
  outro.fTamanho = 0;
}

void TArquivoLido::Le(uint64_t onde, char* destino, size_t n) const {
  size_t lidos = 0;
  while (lidos < n) {
    const ssize_t r = ::pread(fFd, destino + lidos, n - lidos, static_cast<off_t>(onde + lidos));
    if (r == 0) FailOpen(fNome, u"The file was cut while it was being read");
    if (r < 0) {
      if (errno == EINTR) continue;
      FailOpen(fNome, errno);
    }
    lidos += static_cast<size_t>(r);
  }
}

std::string LoadBytesFromFile(std::u16string_view FileName) {
  size_t tamanho = 0;
  const int fd = AbreArquivoRegular(FileName, tamanho);
  std::string out;
  out.reserve(tamanho);
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      FailOpen(FileName, err);
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

std::u16string LoadTextFromFile(std::u16string_view FileName) {
  return DecodeTextBytes(LoadBytesFromFile(FileName));
}

std::vector<std::u16string> SplitTextLines(std::u16string_view Text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < Text.size()) {
    const size_t pos = Text.find_first_of(u"\r\n", start);
    if (pos == std::u16string_view::npos) {
      lines.emplace_back(Text.substr(start));
      break;
    }
    lines.emplace_back(Text.substr(start, pos - start));
    start = pos + ((Text[pos] == u'\r' && pos + 1 < Text.size() && Text[pos + 1] == u'\n') ? 2 : 1);
  }
  return lines;
}

std::vector<std::u16string> LoadLinesFromFile(std::u16string_view FileName) {
  return SplitTextLines(LoadTextFromFile(FileName));
}

namespace {
int DigitoHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Each "\x" and two hexadecimal digits becomes the character of that ANSI byte. Done on the text
// itself rather than on its ANSI form, so that a character the code page cannot hold is kept
// instead of turning into "?".
std::u16string TrocarEscapesHexa(std::u16string_view texto) {
  std::u16string out;
  out.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'\\' && i + 3 < texto.size() && texto[i + 1] == u'x') {
      const int alto = DigitoHexa(texto[i + 2]), baixo = DigitoHexa(texto[i + 3]);
      if (alto >= 0 && baixo >= 0) {
        const char byte = AnsiChr(static_cast<uint8_t>(alto * 16 + baixo));
        out += AnsiToNativeString(std::string_view(&byte, 1));
        i += 3;
        continue;
      }
    }
    out.push_back(texto[i]);
  }
  return out;
}
}  // namespace

void LerIniArquivoOuString(std::u16string_view IniArquivoOuString, TMemIniFile& AMemIni) {
  std::vector<std::u16string> linhas;
  if (StringIsINI(IniArquivoOuString)) {
    linhas = SplitTextLines(TrocarEscapesHexa(IniArquivoOuString));
  } else {
    if (!StringIsAFile(IniArquivoOuString)) throw Exception(ZuvoStr(u"String INI informada não é válida."));
    if (!FileExists(IniArquivoOuString))
      throw Exception(ZuvoStr(Format(u"Arquivo: %s não encontrado.", {IniArquivoOuString})));
    linhas = LoadLinesFromFile(IniArquivoOuString);
  }
  AMemIni.SetStrings(linhas);
}

// ---- Text kinds ----

bool StringIsINI(std::u16string_view AString) {
  return AString.find(u'[') != std::u16string_view::npos && AString.find(u']') != std::u16string_view::npos &&
         AString.find(u'=') != std::u16string_view::npos;
}

bool StringIsXML(std::u16string_view AString) {
  return AString.find(u'<') != std::u16string_view::npos && AString.find(u'>') != std::u16string_view::npos;
}

bool StringIsAFile(std::u16string_view AString) {
  return !AString.empty() && !StringIsXML(AString) && !StringIsINI(AString) && AString.size() <= 254;
}

// ---- Versions and checks ----

std::u16string FormataSubVer(std::u16string_view ASubVer) {
  if (ASubVer.empty()) return u"000000000";
  const std::u16string s = Trim(ASubVer);
  if (!StrIsNumber(s)) return s;
  return PadLeft(s, 9, u'0');
}

int64_t CompareVersions(std::u16string_view VersionStr1, std::u16string_view VersionStr2, char16_t Delimiter) {
  if (Trim(VersionStr1) == Trim(VersionStr2)) return 0;
  auto count = [&](std::u16string_view s) {
    int64_t n = 0;
    for (char16_t c : s) n += c == Delimiter;
    return n;
  };
  const int64_t levels = std::max(count(VersionStr1), count(VersionStr2));
  // Each level weighs 10^level; past nineteen levels that no longer fits, and only the sign of
  // the highest differing level is answered.
  const bool exact = levels <= 18;
  int64_t result = 0, sign = 0, peso = 1;
  if (exact)
    for (int64_t i = 0; i < levels; ++i) peso *= 10;
  size_t p1 = 0, p2 = 0;
  std::u16string a, b;
  for (int64_t level = levels; level >= 0; --level) {
    NextPart(VersionStr1, p1, Delimiter, a);
    NextPart(VersionStr2, p2, Delimiter, b);
    const std::u16string fa = FormataSubVer(a), fb = FormataSubVer(b);
    if (fa != fb) {
      const int64_t s = fa > fb ? 1 : -1;
      if (sign == 0) sign = s;
      if (exact) result += s * peso;
    }
    if (exact) peso /= 10;
  }
  return exact ? result : sign;
}

std::u16string GetLastErrorAsHexaStr(uint32_t WinErro) {
  uint32_t code = WinErro != 0 ? WinErro : static_cast<uint32_t>(errno);
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out(8, u'0');
  for (int i = 7; i >= 0; --i, code >>= 4) out[static_cast<size_t>(i)] = kHex[code & 0xF];
  return out;
}

uint16_t StringCrcCCITT(std::string_view s, uint16_t initial, uint16_t polynomial) {
  uint16_t crc = initial;
  for (char ch : s) {
    const auto byte = static_cast<unsigned char>(ch);
    for (int bit = 7; bit >= 0; --bit) {
      const bool top = (crc & 0x8000) != 0;
      const bool data = ((byte >> bit) & 1) != 0;
      crc = static_cast<uint16_t>(crc << 1);
      if (top != data) crc ^= polynomial;
    }
  }
  return crc;
}

std::string StrCrypt(std::string_view AString, std::string_view StrChave) {
  std::string out(AString);
  if (AString.empty() || StrChave.empty()) return out;
  for (size_t i = 1; i <= out.size(); ++i) {
    size_t k = i % StrChave.size();
    if (k == 0) k = StrChave.size();
    const char key = StrChave[k - 1];
    if (out[i - 1] != key) out[i - 1] = static_cast<char>(out[i - 1] ^ key);
  }
  return out;
}

}  // namespace tavro

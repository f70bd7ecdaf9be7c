#pragma once
// Paths, directories and files: the host program's folder, path delimiters, file masks, safe
// file writing, text files in the ANSI code page, versions, CRC and the byte-string cipher.
// File names are UTF-16 inside the library and UTF-8 for the operating system. The path
// delimiter is "/" on this platform.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class TMemIniFile;

// ---- Paths ----

// Folder of the host process's executable (not of this library), with a trailing delimiter;
// empty when the system does not tell it.
std::u16string ApplicationPath();
// Trimmed; a trailing "/" is added unless the path is empty or already ends in one.
std::u16string PathWithDelim(std::u16string_view APath);
// Trimmed, then every trailing "/" and "\" removed.
std::u16string PathWithoutDelim(std::u16string_view APath);
// Folder part of a file name with its trailing "/" (empty when there is none) and the name part.
std::u16string ExtractFilePath(std::u16string_view FileName);
std::u16string ExtractFileName(std::u16string_view FileName);

// True when the mask (a path whose last part may hold "*" and "?") matches at least one
// directory entry other than "." and "..", of any kind. Never raises.
bool FilesExists(std::u16string_view FileMask);
// An existing entry that is not a directory.
bool FileExists(std::u16string_view FileName);
bool DirectoryExists(std::u16string_view Directory);
// Creates the directory with every missing parent; answers whether it exists afterwards.
// An empty name raises "Unable to create directory".
bool ForceDirectories(std::u16string_view Dir);

// ---- Writing ----
// Every write goes to a temporary file in the target's folder and is renamed over the target
// once complete, so a failure never leaves a partial file and an existing file is replaced only
// by a complete new one. Failures raise 'Cannot create file "<name>". <reason>'.

// The temporary of a file "<name>" is ".<name>.tavro-<pid>-<n>.tmp" in its folder (a name too long
// for that keeps its start and a hash of the whole), <pid> being the writing process's. A process
// killed while writing leaves it; the next complete write of that name removes every such
// temporary whose process no longer exists and that no one holds open for writing.

// Creates or replaces the file with exactly these bytes.
void SaveBytesToFile(std::u16string_view FileName, std::string_view Bytes);
// The same with the bytes handed over in parts: `Produce` gives each part to the writer it
// receives, so a large file is never held whole. A failure of `Produce` (it may raise) leaves no
// file and the old one as it was.
using FilePartWriter = std::function<void(std::string_view Part)>;
void SavePartsToFile(std::u16string_view FileName, const std::function<void(const FilePartWriter&)>& Produce);
// Files that take their names together, as the pages of one print do: each is written whole under
// its temporary name by Gravar (failures raise as SavePartsToFile's, naming the file), and Concluir
// gives every one its name. What was not concluded is removed when the object goes.
class TGravacaoConjunta {
 public:
  TGravacaoConjunta();
  ~TGravacaoConjunta();
  TGravacaoConjunta(const TGravacaoConjunta&) = delete;
  TGravacaoConjunta& operator=(const TGravacaoConjunta&) = delete;
  void Gravar(std::u16string_view FileName, const std::function<void(const FilePartWriter&)>& Produce);
  void Concluir();
  struct Escrito;

 private:
  std::vector<Escrito> fEscritos;
};
// Each line in the ANSI code page followed by CR LF (the last one too), no byte-order mark.
std::string EncodeLinesAnsi(const std::vector<std::u16string>& Lines);
void SaveLinesToFileAnsi(std::u16string_view FileName, const std::vector<std::u16string>& Lines);

// The system's side of the above, for a file the caller writes itself (the preview): a new
// temporary for the file `Nome` (without folder) in the folder `Pasta`, open for writing; -1, with
// errno set, when it cannot be made.
int AbrirTemporario(const std::string& Pasta, std::string_view Nome, std::string& Temporario);
// Removes from the folder the abandoned temporaries of these names (see above).
void RemoverTemporariosAbandonados(const std::string& Pasta, const std::vector<std::string>& Nomes);

// Nothing for an empty name, nor for an existing file and no bytes. Otherwise the bytes (then
// CR LF with AddLineBreak) replace the file, or follow its old content with AppendIfExists.
// ForceDirectory creates the missing folders of a new file.
void WriteToTXT(std::u16string_view ArqTXT, std::string_view ABinaryString, bool AppendIfExists,
                bool AddLineBreak, bool ForceDirectory);
void WriteToFile(std::u16string_view Arq, std::string_view ABinaryString, bool ForceDirectory);
// Appends the bytes and CR LF (Traduz: their readable form) to a log; never raises, creates no
// folder.
void WriteLog(std::u16string_view ArqTXT, std::string_view ABinaryString, bool Traduz);
// Bytes 32-126 as themselves, named control bytes as "[CR]" etc., any other as "[<decimal>]".
std::u16string TranslateUnprintable(std::string_view ABinaryString);

// ---- Reading ----

// Decodes by byte-order mark: UTF-8, UTF-16 LE or BE; without one, the ANSI code page.
std::u16string DecodeTextBytes(std::string_view Bytes);
// Reads the whole file, which must be a regular file (a directory, FIFO or device is refused
// without being read); failures raise 'Cannot open file "<name>". <reason>'.
std::string LoadBytesFromFile(std::u16string_view FileName);
std::u16string LoadTextFromFile(std::u16string_view FileName);
// A regular file read in pieces where they lie, for a large file read from front to back (a return
// file): opened with the checks and the messages of LoadBytesFromFile, and kept open while it
// lives. Read rather than mapped: every page of a mapping costs the system a fault or a table
// entry, which on a virtual machine costs more than copying the page, and how many a file takes
// depends on how it was written.
class TArquivoLido {
 public:
  explicit TArquivoLido(std::u16string_view FileName);
  ~TArquivoLido();
  TArquivoLido(TArquivoLido&& outro) noexcept;
  TArquivoLido& operator=(TArquivoLido&&) = delete;
  TArquivoLido(const TArquivoLido&) = delete;
  // Its size when it was opened.
  uint64_t Tamanho() const { return fTamanho; }
  // The `n` bytes from `onde` into `destino`, within the size it had when opened: a file that no
  // longer has them (cut while it was read) raises as a failed read does.
  void Le(uint64_t onde, char* destino, size_t n) const;

 private:
  std::u16string fNome;
  int fFd = -1;
  uint64_t fTamanho = 0;
};
// Splits at CR LF, a lone CR or a lone LF; a final line break starts no further line, and an
// empty text has no line.
std::vector<std::u16string> SplitTextLines(std::u16string_view Text);
std::vector<std::u16string> LoadLinesFromFile(std::u16string_view FileName);

// Replaces the content of AMemIni. A text that StringIsINI takes for INI text is read as such,
// every "\x" followed by two hexadecimal digits standing for that byte of the ANSI code page;
// anything else names an INI file, read with byte-order-mark detection. Raises "String INI
// informada não é válida." for a text that is neither, "Arquivo: <name> não encontrado." for a
// file that does not exist.
void LerIniArquivoOuString(std::u16string_view IniArquivoOuString, TMemIniFile& AMemIni);

// ---- Text kinds ----

bool StringIsINI(std::u16string_view AString);
bool StringIsXML(std::u16string_view AString);
// Not empty, neither XML nor INI, at most 254 characters; the file need not exist.
bool StringIsAFile(std::u16string_view AString);

// ---- Versions and checks ----

// One version level for comparison: digits zero-filled to nine, anything else trimmed as is.
std::u16string FormataSubVer(std::u16string_view ASubVer);
// Sign compares the versions (positive: the first is higher). The value is the sum of +-10^level
// of the differing levels; versions of more than nineteen levels answer only +-1.
int64_t CompareVersions(std::u16string_view VersionStr1, std::u16string_view VersionStr2,
                        char16_t Delimiter = u'.');
// The code as eight upper-case hexadecimal digits; 0 stands for the thread's last system error.
std::u16string GetLastErrorAsHexaStr(uint32_t WinErro = 0);
// CRC-16, most significant bit first, no reflection, no final XOR (0xFFFF/0x1021 for PIX).
uint16_t StringCrcCCITT(std::string_view s, uint16_t initial, uint16_t polynomial);
// Symmetric XOR with the cycling key; a byte equal to its key byte is kept as it is.
std::string StrCrypt(std::string_view AString, std::string_view StrChave);

}  // namespace tavro

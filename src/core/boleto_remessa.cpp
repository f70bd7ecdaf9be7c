// The remittance driver: checks, directory and file name, records in the order of the family,
// character normalisation and the one atomic write of the file.
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/remessa.h"
#include "util/files.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro {

namespace {

// Records are almost always plain ASCII. Four UTF-16 units are looked at in one 64-bit word
// (little-endian machines; elsewhere everything takes the unit-by-unit path, with the same result).
constexpr bool kPalavras = std::endian::native == std::endian::little;
constexpr uint64_t kAcimaDe7F = 0xFF80FF80FF80FF80ull;

uint64_t Palavra(const char16_t* p) {
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// Whether the text holds a line break (CR or LF).
bool TemQuebra(std::u16string_view texto) {
  size_t i = 0;
  if constexpr (kPalavras) {
    // Skips words whose units are all at or above U+0020: no control character there.
    for (; i + 4 <= texto.size(); i += 4) {
      const uint64_t x = Palavra(texto.data() + i);
      if (((x - 0x0020002000200020ull) & ~x & 0x8000800080008000ull) != 0) break;
    }
  }
  for (; i < texto.size(); ++i)
    if (texto[i] == u'\r' || texto[i] == u'\n') return true;
  return false;
}

// Appends one line in the ANSI code page followed by CR LF. Plain ASCII is narrowed a word at a
// time; any other character takes the code page's own conversion ("?" when the code page lacks it).
void GravaLinha(std::string& saida, std::u16string_view linha) {
  const size_t n = linha.size();
  const size_t inicio = saida.size();
  saida.resize(inicio + n + 2);
  char* destino = saida.data() + inicio;
  size_t i = 0;
  while (i < n) {
    if constexpr (kPalavras) {
      for (; i + 4 <= n; i += 4) {
        uint64_t x = Palavra(linha.data() + i);
        if ((x & kAcimaDe7F) != 0) break;
        x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
        x = (x | (x >> 16)) & 0x00000000FFFFFFFFull;
        const uint32_t bytes = static_cast<uint32_t>(x);
        std::memcpy(destino + i, &bytes, sizeof bytes);
      }
      if (i == n) break;
    }
    const char16_t c = linha[i];
    destino[i] = c < 0x80 ? static_cast<char>(c) : NativeStringToAnsi(std::u16string_view(&c, 1))[0];
    ++i;
  }
  destino[n] = '\r';
  destino[n + 1] = '\n';
}

void GravaLinha(std::string& saida, std::u16string_view linha, bool tiraAcentos) {
  if (tiraAcentos)
    GravaLinha(saida, TiraAcentos(linha));
  else
    GravaLinha(saida, linha);
}

// Every entry of the list becomes one or more lines: an entry may hold several records joined
// by CR LF (CNAB 240 headers, trailers and segments), a lone CR or LF breaks a line too, and an
// empty entry stays an empty line. Each line is encoded and followed by CR LF, the last one too.
// The entries are released as they are encoded, so a large remittance is not held twice.
std::string CodificarLinhas(TStringList& ALinhas, bool ATiraAcentos) {
  std::vector<std::u16string> entradas = ALinhas.ExtractLines();
  size_t total = 0;
  for (const std::u16string& e : entradas) total += e.size() + 2;
  std::string saida;
  saida.reserve(total);

  for (std::u16string& entrada : entradas) {
    const std::u16string_view texto = entrada;
    if (!TemQuebra(texto)) {
      GravaLinha(saida, texto, ATiraAcentos);
    } else {
      size_t inicio = 0;
      for (size_t i = 0;; ++i) {
        if (i == texto.size()) {
          GravaLinha(saida, texto.substr(inicio), ATiraAcentos);
          break;
        }
        const char16_t c = texto[i];
        if (c != u'\r' && c != u'\n') continue;
        GravaLinha(saida, texto.substr(inicio, i - inicio), ATiraAcentos);
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
      }
    }
    std::u16string().swap(entrada);
  }
  return saida;
}

}  // namespace

std::string MontarRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  // A remittance that stopped half-way must not hand its counts to the trailers of the next one.
  ALayout.SetQtdRegsLote(0);
  ALayout.SetQtdRegsCobranca(0);
  ALayout.SetVlrRegsCobranca(Currency());

  const TListadeBoletos& titulos = ABoleto.ListadeBoletos();
  TStringList linhas;
  linhas.Capacity(titulos.Count() + 2);
  if (ABoleto.LayoutRemessa() == TZuvoLayoutRemessa::c240) {
    linhas.Add(ALayout.GerarRegistroHeader240(NumeroRemessa));
    for (const auto& titulo : titulos) {
      std::u16string segmentos = ALayout.GerarRegistroTransacao240(*titulo);
      // Segments joined one after the other leave a buffer grown by doubling; held for every
      // title of a large remittance, that slack would double its memory.
      if (segmentos.capacity() > segmentos.size() + segmentos.size() / 4) segmentos.shrink_to_fit();
      linhas.Add(std::move(segmentos));
    }
    linhas.Add(ALayout.GerarRegistroTrailler240(linhas));
  } else {
    ALayout.GerarRegistroHeader400(NumeroRemessa, linhas);
    for (const auto& titulo : titulos) ALayout.GerarRegistroTransacao400(*titulo, linhas);
    ALayout.GerarRegistroTrailler400(linhas);
  }
  return CodificarLinhas(linhas, ABoleto.RemoveAcentosArqRemessa());
}

namespace {

// The checks of every remittance: titles to write and the beneficiary data the bank needs.
void ChecarRemessa(TZuvoBoleto& ABoleto) {
  if (ABoleto.ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
  ABoleto.ChecarDadosObrigatorios();
}

// The file name of the remittance and its bytes, from the one record path that files and
// streams share.
std::u16string NomeEBytesRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa,
                                 std::string& ABytes) {
  ChecarRemessa(ABoleto);
  // This bank names its files after the remittance number: the host's name does not apply.
  if (ALayout.Numero() == 77) {
    ABoleto.SetNumeroArquivo(NumeroRemessa);
    ABoleto.SetNomeArqRemessa({});
  }
  std::u16string nome = !ABoleto.NomeArqRemessa().empty() ? ABoleto.DirArqRemessa() + u"/" + ABoleto.NomeArqRemessa()
                                                           : ALayout.CalcularNomeArquivoRemessa();
  ABytes = MontarRemessa(ABoleto, ALayout, NumeroRemessa);
  return nome;
}

}  // namespace

std::u16string GerarArquivoRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  ChecarRemessa(ABoleto);

  const std::u16string dir = ABoleto.DirArqRemessa();
  if (!DirectoryExists(dir)) {
    ForceDirectories(dir);  // an empty name raises "Unable to create directory"
    if (!DirectoryExists(dir)) throw Exception(ZuvoStr(u"Diretório inválido:\r\n" + dir));
  }

  std::string bytes;
  const std::u16string nome = NomeEBytesRemessa(ABoleto, ALayout, NumeroRemessa, bytes);
  // Answering success for a file that was never written would lose the whole remittance.
  if (nome.empty()) throw Exception(ZuvoStr(u"Nome do arquivo de remessa não definido: a remessa não foi gravada"));
  SaveBytesToFile(nome, bytes);
  return nome;
}

std::u16string GerarStreamRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa,
                                  std::ostream& AStream) {
  std::string bytes;
  const std::u16string nome = NomeEBytesRemessa(ABoleto, ALayout, NumeroRemessa, bytes);
  AStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  AStream.flush();
  // The host would otherwise send the bank a truncated remittance believing it whole.
  if (!AStream) throw Exception(ZuvoStr(u"Falha ao gravar a remessa no stream"));
  return nome;
}

std::u16string TZuvoBoleto::GerarRemessa(int NumeroRemessa) {
  return GerarArquivoRemessa(*this, fBanco->BancoClass(), NumeroRemessa);
}

std::u16string TZuvoBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& AStream) {
  return GerarStreamRemessa(*this, fBanco->BancoClass(), NumeroRemessa, AStream);
}

}  // namespace tavro

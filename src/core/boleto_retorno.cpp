// The return driver: loads a return file, recognises its family and bank, and hands its lines to
// the layout's reader.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>
#include <utility>

#include "core/boleto.h"
#include "core/registro.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro {

namespace {

// Reads the whole stream from its start. A stream that cannot be rewound is read from where it is.
std::string LerStream(std::istream& stream) {
  stream.clear();
  stream.seekg(0, std::ios::end);
  const std::streamoff tamanho = stream.tellg();
  stream.clear();
  stream.seekg(0, std::ios::beg);
  stream.clear();
  std::string bytes;
  // Sized once when the stream tells its size (a file does), so a large file is not copied while
  // the text grows; the read below still takes whatever the stream really holds.
  if (tamanho > 0) bytes.reserve(static_cast<size_t>(tamanho));
  char bloco[1 << 16];
  while (stream.read(bloco, sizeof bloco) || stream.gcount() > 0)
    bytes.append(bloco, static_cast<size_t>(stream.gcount()));
  return bytes;
}

// The lines of a return file's bytes: decoded by their byte-order mark (ANSI without one) and
// split at CR LF, a lone CR or a lone LF; a final break opens no further line.
TStringList LinhasDoArquivo(std::string_view bytes) {
  TStringList linhas;
  const bool comMarca = bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
                        bytes.starts_with("\xFE\xFF");
  if (comMarca) {
    linhas.SetText(DecodeTextBytes(bytes));
    return linhas;
  }
  // ANSI decodes byte by byte and keeps CR and LF as they are, so each line is decoded on its own
  // and the file's text never exists twice in memory. Room for lines of return records is made
  // at once (a hint only: other lines just make the list grow).
  linhas.Capacity(static_cast<int>(std::min<size_t>(bytes.size() / 240 + 1, INT32_MAX)));
  const char* const base = bytes.data();
  const size_t n = bytes.size();
  // The next CR and the next LF, each searched again only once passed.
  const char* cr = static_cast<const char*>(std::memchr(base, '\r', n));
  const char* lf = static_cast<const char*>(std::memchr(base, '\n', n));
  size_t inicio = 0;
  while (cr != nullptr || lf != nullptr) {
    const char* quebra = cr == nullptr ? lf : lf == nullptr ? cr : std::min(cr, lf);
    const size_t pos = static_cast<size_t>(quebra - base);
    linhas.Add(AnsiToNativeString(bytes.substr(inicio, pos - inicio)));
    inicio = pos + (quebra == cr && lf == cr + 1 ? 2 : 1);
    if (cr != nullptr && cr < base + inicio)
      cr = static_cast<const char*>(std::memchr(base + inicio, '\r', n - inicio));
    if (lf != nullptr && lf < base + inicio)
      lf = static_cast<const char*>(std::memchr(base + inicio, '\n', n - inicio));
  }
  if (inicio < n) linhas.Add(AnsiToNativeString(bytes.substr(inicio)));
  return linhas;
}

// Recognises the family and the bank of the file's lines and runs the layout's reader. `nome` is
// the file name shown in the messages (empty for a stream).
void LerLinhasRetorno(TZuvoBoleto& boleto, std::string bytes, const std::u16string& nome) {
  TStringList retorno = LinhasDoArquivo(bytes);
  // The lines hold the file from here on: its bytes are not kept while the titles are made.
  std::string().swap(bytes);
  const JanelaDeAnosFixa hoje;
  if (retorno.Count() == 0)
    throw Exception(
        ZuvoStr(u"O Arquivo de Retorno:\r\n" + nome + u"\r\nestá vazio.\r\n Não há dados para processar"));

  const std::u16string& primeira = retorno[0];
  std::u16string banco;
  switch (primeira.size()) {
    case 240:
      if (LerCampo(primeira, 143, 143) != u"2")
        throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"));
      banco = LerCampo(primeira, 1, 3);
      boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
      break;
    case 400:
      if (LerCampo(primeira, 1, 9) != u"02RETORNO")
        throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"));
      banco = LerCampo(primeira, 77, 79);
      boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
      break;
    default:
      throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"));
  }

  // A bank without correspondent has number 0 there, so a file naming bank 000 passes too.
  TZuvoBanco& facade = boleto.Banco();
  if (banco != IntToStrZero(facade.Numero(), 3) && banco != IntToStrZero(facade.NumeroCorrespondente(), 3)) {
    if (!boleto.LeCedenteRetorno()) throw Exception(ZuvoStr(u"Arquivo de retorno de banco diferente do Cedente"));
    // The file tells the bank. Two numbers serve two layouts each, told apart by the wallet; a
    // return file names no wallet, so it is read as 0, which picks the layout that takes any
    // wallet other than the one of the sibling layout.
    facade.SetTipoCobranca(boleto.GetTipoCobranca(StrToIntDef(banco, 0), u"0"));
  }

  if (boleto.LayoutRemessa() == TZuvoLayoutRemessa::c240)
    facade.LerRetorno240(retorno);
  else
    facade.LerRetorno400(retorno);
}

}  // namespace

// The title list is not touched here: each reader empties it once the file has passed its header
// checks, so a file that cannot be read, is no return file or belongs to another bank or
// beneficiary leaves the titles the host has not yet sent where they were.
void TZuvoBoleto::LerRetorno() {
  if (fNomeArqRetorno.empty()) throw Exception(ZuvoStr(u"NomeArqRetorno deve ser informado."));
  const std::u16string nome =
      FileExists(fNomeArqRetorno) ? fNomeArqRetorno : PathWithDelim(fDirArqRetorno) + fNomeArqRetorno;
  if (!FilesExists(nome)) throw Exception(ZuvoStr(u"Arquivo não encontrado:\r\n" + nome));
  LerLinhasRetorno(*this, LoadBytesFromFile(nome), nome);
}

void TZuvoBoleto::LerRetorno(std::istream& AStream) {
  // Lines read from a stream have no file name of their own to show in the messages.
  LerLinhasRetorno(*this, LerStream(AStream), {});
}

void TZuvoBoleto::LerRetornoBytes(std::string ABytes) { LerLinhasRetorno(*this, std::move(ABytes), {}); }

}  // namespace tavro

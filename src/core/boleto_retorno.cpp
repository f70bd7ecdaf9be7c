// The return driver: loads a return file, recognises its family and bank, and hands its lines to
// the layout's reader.
#include <istream>
#include <iterator>
#include <string>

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
  stream.seekg(0, std::ios::beg);
  stream.clear();
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Recognises the family and the bank of the file's lines and runs the layout's reader. `nome` is
// the file name shown in the messages (empty for a stream).
void LerLinhasRetorno(TZuvoBoleto& boleto, const std::u16string& texto, const std::u16string& nome) {
  TStringList retorno;
  retorno.SetText(texto);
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

void TZuvoBoleto::LerRetorno() {
  fListadeBoletos.Clear();
  if (fNomeArqRetorno.empty()) throw Exception(ZuvoStr(u"NomeArqRetorno deve ser informado."));
  const std::u16string nome =
      FileExists(fNomeArqRetorno) ? fNomeArqRetorno : PathWithDelim(fDirArqRetorno) + fNomeArqRetorno;
  if (!FilesExists(nome)) throw Exception(ZuvoStr(u"Arquivo não encontrado:\r\n" + nome));
  LerLinhasRetorno(*this, LoadTextFromFile(nome), nome);
}

void TZuvoBoleto::LerRetorno(std::istream& AStream) {
  fListadeBoletos.Clear();
  // Lines read from a stream have no file name of their own to show in the messages.
  LerLinhasRetorno(*this, DecodeTextBytes(LerStream(AStream)), {});
}

}  // namespace tavro

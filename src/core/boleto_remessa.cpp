// The remittance driver: checks, directory and file name, records in the order of the family,
// character normalisation and the one atomic write of the file.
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

// Appends one line in the ANSI code page. Plain ASCII, the bulk of every record, is copied as is.
void AcrescentaAnsi(std::string& destino, std::u16string_view linha) {
  for (const char16_t c : linha) {
    if (c < 0x80)
      destino.push_back(static_cast<char>(c));
    else
      destino.append(NativeStringToAnsi(std::u16string_view(&c, 1)));
  }
}

// Every entry of the list becomes one or more lines: an entry may hold several records joined
// by CR LF (CNAB 240 headers, trailers and segments), and an empty entry stays an empty line.
// Each line is encoded and followed by CR LF, the last one too. The entries are released as
// they are encoded, so a large remittance is not held twice in UTF-16.
std::string CodificarLinhas(TStringList& ALinhas, bool ATiraAcentos) {
  std::vector<std::u16string> entradas = ALinhas.ExtractLines();
  size_t total = 0;
  for (const std::u16string& e : entradas) total += e.size() + 2;
  std::string saida;
  saida.reserve(total);

  auto grava = [&](std::u16string_view linha) {
    if (ATiraAcentos)
      AcrescentaAnsi(saida, TiraAcentos(linha));
    else
      AcrescentaAnsi(saida, linha);
    saida.append("\r\n", 2);
  };
  for (std::u16string& entrada : entradas) {
    const std::u16string_view texto = entrada;
    size_t inicio = 0;
    for (size_t i = 0;; ++i) {
      if (i == texto.size()) {
        grava(texto.substr(inicio));
        break;
      }
      const char16_t c = texto[i];
      if (c != u'\r' && c != u'\n') continue;
      grava(texto.substr(inicio, i - inicio));
      if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
      inicio = i + 1;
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
    for (const auto& titulo : titulos) linhas.Add(ALayout.GerarRegistroTransacao240(*titulo));
    linhas.Add(ALayout.GerarRegistroTrailler240(linhas));
  } else {
    ALayout.GerarRegistroHeader400(NumeroRemessa, linhas);
    for (const auto& titulo : titulos) ALayout.GerarRegistroTransacao400(*titulo, linhas);
    ALayout.GerarRegistroTrailler400(linhas);
  }
  return CodificarLinhas(linhas, ABoleto.RemoveAcentosArqRemessa());
}

std::u16string GerarArquivoRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  if (ABoleto.ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
  ABoleto.ChecarDadosObrigatorios();

  const std::u16string dir = ABoleto.DirArqRemessa();
  if (!DirectoryExists(dir)) {
    ForceDirectories(dir);  // an empty name raises "Unable to create directory"
    if (!DirectoryExists(dir)) throw Exception(ZuvoStr(u"Diretório inválido:\r\n" + dir));
  }

  // This bank names its files after the remittance number: the host's name does not apply.
  if (ALayout.Numero() == 77) {
    ABoleto.SetNumeroArquivo(NumeroRemessa);
    ABoleto.SetNomeArqRemessa({});
  }
  const std::u16string nome = !ABoleto.NomeArqRemessa().empty() ? dir + u"/" + ABoleto.NomeArqRemessa()
                                                                 : ALayout.CalcularNomeArquivoRemessa();
  // Answering success for a file that was never written would lose the whole remittance.
  if (nome.empty()) throw Exception(ZuvoStr(u"Nome do arquivo de remessa não definido: a remessa não foi gravada"));

  SaveBytesToFile(nome, MontarRemessa(ABoleto, ALayout, NumeroRemessa));
  return nome;
}

std::u16string TZuvoBoleto::GerarRemessa(int NumeroRemessa) {
  return GerarArquivoRemessa(*this, fBanco->BancoClass(), NumeroRemessa);
}

}  // namespace tavro

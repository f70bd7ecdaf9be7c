// Every layout that writes a remittance, through the exports: the bank's return of the library's own
// remittance, each title paid, reads back into the title the host issued. Its nosso número as the
// host's title stores it, its document number, value and due date, the code the bank sent, the
// amount received, the credit date, and the barcode issued (field 5), which a wallet or nosso número
// read from another column would change. A layout whose reader takes a field from a column its
// own writer does not fill answers another title here.
#include "banks/retorno_ida_volta.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/enums.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// The layouts that write no CNAB 240 title records, and the answer each gives the host instead
// of a file of empty batches.
struct Recusa {
  TZuvoTipoCobranca tipo;
  const char* mensagem;
};
constexpr Recusa kSemCnab240[] = {
    {TZuvoTipoCobranca::cobBancoMercantil, "O Banco Mercantil não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobHSBC, "HSBC não gera remessa CNAB 240: use CNAB400"},
    {TZuvoTipoCobranca::cobBancoDoNordeste, "Banco do Nordeste não gera remessa CNAB 240: use CNAB400"},
    {TZuvoTipoCobranca::cobBRB, "CNAB 240 não implementado."},
    {TZuvoTipoCobranca::cobBicBanco, "Remessa CNAB 240 não disponível para o BICBANCO: use CNAB 400"},
    {TZuvoTipoCobranca::cobBradescoSICOOB, "Remessa CNAB 240 não disponível para o Bradesco-SICOOB: use CNAB 400"},
    {TZuvoTipoCobranca::cobSafraBradesco,
     "Remessa CNAB 240 não disponível para o Banco Safra (boleto Bradesco): use CNAB 400"},
    {TZuvoTipoCobranca::cobUniprime, "Remessa CNAB 240 não disponível para o Uniprime: use CNAB 400"},
    {TZuvoTipoCobranca::cobBancoCresolSCRS, "CNAB 240 não implementado para esse Banco!"},
    {TZuvoTipoCobranca::cobDaycoval, "O Banco Daycoval não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobUniprimeNortePR, "O SISPRIME não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoPine, "O Pine não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoPineBradesco, "O Bradesco não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoAlfa, "O BANCO ALFA S.A. não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoC6, "O C6BANK não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoRendimento, "O RENDIMENTO não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoInter, "Não permitido para o layout deste banco."},
    {TZuvoTipoCobranca::cobBancoSofisaSantander, "Não permitido para o layout deste banco."},
    {TZuvoTipoCobranca::cobBS2, "Não permitido para o layout deste banco."},
    {TZuvoTipoCobranca::cobBancoOriginal, "O ORIGINAL não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
    {TZuvoTipoCobranca::cobBancoVotorantim, "CNAB 240 não implementado."},
    {TZuvoTipoCobranca::cobBancoPefisa, "Não implementado CNAB240"},
    {TZuvoTipoCobranca::cobBancoFibra, "Não implementado CNAB240"},
    {TZuvoTipoCobranca::cobBancoSofisaItau, "Não permitido para o layout deste banco."},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil,
     "O BCO INDUSTRIAL não tem registros de título no CNAB 240: gere a remessa em CNAB 400"},
};

// Layouts whose bank's return carries no wallet: the title reads back whole without one (never
// another wallet), so its barcode cannot be rebuilt from the return alone. (Banco da Amazônia's
// carries one digit of it, and reads its bank wallets back without one, whose barcode carries none.)
struct SemCarteira {
  TZuvoTipoCobranca tipo;
  const char* porque;
};
constexpr SemCarteira kSemCarteira[] = {
    {TZuvoTipoCobranca::cobBancoCresol, "segment P carries zeros at 38-45 and one character at 58"},
    {TZuvoTipoCobranca::cobCaixaSicob, "segment P carries the wallet only as its nosso número's mark, 58 a constant"},
    {TZuvoTipoCobranca::cobBanese, "segment P carries the nosso número over 38-57 and a constant at 58"},
    {TZuvoTipoCobranca::cobBTGPactual, "segment P carries the nosso número over 38-57 and the characteristic at 58"},
    {TZuvoTipoCobranca::cobCitiBank, "segment P carries the nosso número at 38-49 and the modality at 58"},
    {TZuvoTipoCobranca::cobBancoDaAmazonia, "segment P carries one digit of the wallet, the same for all the bank's"},
    // The reader takes that code for the wallet ("001" for a title issued in wallet 101).
    {TZuvoTipoCobranca::cobSantander, "segment P carries the bank's collection code at 58, not the wallet"},
};

// Layouts whose bank's return gives the nosso número in the form the bank prints it (the wallet's
// mark, or the year and generation byte, in front of the host's digits), which names the same title
// and gives the same barcode: the title read holds that form, the printed nosso número without its
// check digit.
struct FormaDoBanco {
  TZuvoTipoCobranca tipo;
  const char* porque;
};
constexpr FormaDoBanco kNossoNumeroNaFormaDoBanco[] = {
    {TZuvoTipoCobranca::cobCaixaSicob, "segment P carries the wallet's mark 9 before the nine-digit number"},
    {TZuvoTipoCobranca::cobSicred, "segment P carries the year and the generation byte before the five digits"},
};

template <typename T, size_t N>
const T* Achado(const T (&lista)[N], TZuvoTipoCobranca tipo) {
  for (const T& item : lista)
    if (item.tipo == tipo) return &item;
  return nullptr;
}

// Every layout is accounted for: it refuses CNAB 240 with its own answer, or its remittance comes
// back through the bank's return into the title it issued, for every beneficiary the reference
// allows, with the read-beneficiary flag off and on, and leaves the beneficiary as it was.
TEST_F(RetornoIdaEVolta, Cnab240DeTodosOsLeiautes) {
  int lidos = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (const FormaCedente& forma : FormasCedente()) {
      if (!forma.Serve(tipo)) continue;
      const std::string nome = ToUtf8(EnumName(tipo)) + " (" + forma.nome + ")";
      const Emitido e = Emite(tipo, "CNAB240", forma);
      if (const Recusa* recusa = Achado(kSemCnab240, tipo)) {
        EXPECT_EQ(e.remessa, std::string("!") + recusa->mensagem) << nome;
        continue;
      }
      ASSERT_FALSE(e.remessa.starts_with("!")) << nome << ": " << e.remessa;
      ASSERT_EQ(e.campos.size(), 18u) << nome << ": " << ToUtf8(e.campos.empty() ? u"" : e.campos[0]);
      const std::string retorno = Retorno240(e.remessa, tipo);
      Esperado esperado{.liquidacao = u"06"};
      if (tipo == TZuvoTipoCobranca::cobSantander) {
        esperado.carteira = false;
        esperado.carteiraDoCodigoDeCobranca = true;
      }
      esperado.carteira = Achado(kSemCarteira, tipo) == nullptr;
      esperado.codigoDeBarras = esperado.carteira;
      esperado.nossoNumero = Achado(kNossoNumeroNaFormaDoBanco, tipo) == nullptr;
      if (Confere(nome, e, retorno, esperado) && forma.nome == FormasCedente()[0].nome) ++lidos;
    }
  }
  // None passed over: every layout that writes CNAB 240 read its title back.
  EXPECT_EQ(lidos, static_cast<int>(kEnumCount<TZuvoTipoCobranca>) - 1 - static_cast<int>(std::size(kSemCnab240)));
}

}  // namespace

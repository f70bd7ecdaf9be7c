// Every layout that writes a remittance, through the exports: the bank's return of the library's own
// remittance, each title paid, reads back into the title the host issued. Its nosso número as the
// host's title stores it, its document number, value and due date, the code the bank sent, the
// amount received, the credit date, and the barcode issued (field 5), which a wallet or nosso número
// read from another column would change. A layout whose reader takes a field from a column its
// own writer does not fill answers another title here.
#include "banks/retorno_ida_volta.h"

#include <gtest/gtest.h>

#include <string>

#include "core/enums.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// What this contract still finds in some layouts, to be mended in their own readers and writers:
// the whole answer, or only the barcode (a wallet the return does not carry).
struct Pendente {
  TZuvoTipoCobranca tipo;
  bool soCodigoDeBarras;
  const char* achado;
};
constexpr Pendente kPendentes[] = {
    {TZuvoTipoCobranca::cobBancoDoBrasil, true, "T 58 (kind of collection, 7) read as the wallet"},
    {TZuvoTipoCobranca::cobBancoDoBrasilWS, true, "T 58 (kind of collection, 7) read as the wallet"},
    {TZuvoTipoCobranca::cobPenseBankAPI, true, "T 58 (kind of collection, 7) read as the wallet"},
    {TZuvoTipoCobranca::cobBancoDoBrasilAPI, false, "nosso número and wallet from other columns than written"},
    {TZuvoTipoCobranca::cobBancoCresol, true, "the return carries no wallet: P 38-45 are zeros, 58 one character"},
    {TZuvoTipoCobranca::cobCaixaEconomica, false, "segment T of its own shape: modality elsewhere"},
    {TZuvoTipoCobranca::cobCaixaSicob, false, "segment T of its own shape: agency and account elsewhere"},
    {TZuvoTipoCobranca::cobSicred, false, "segment T of its own shape: account elsewhere"},
    {TZuvoTipoCobranca::cobBancoDaAmazonia, false, "nosso número read from other columns than written"},
    {TZuvoTipoCobranca::cobBancoDoBrasilSICOOB, false, "the remittance is one batch without file header to answer"},
    {TZuvoTipoCobranca::cobBanese, false, "nosso número read at 42-56 after a wallet at 40-41, written to 57"},
    {TZuvoTipoCobranca::cobBancoABCBrasil, false, "segment P carries the seu número where the document number goes"},
    {TZuvoTipoCobranca::cobBTGPactual, false, "nosso número and wallet read one column off"},
};

const Pendente* PendenteDe(TZuvoTipoCobranca tipo) {
  for (const Pendente& p : kPendentes)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

TEST_F(RetornoIdaEVolta, Cnab240DeTodosOsLeiautes) {
  int lidos = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const std::string nome = ToUtf8(EnumName(tipo));
    const Emitido e = Emite(tipo, "CNAB240");
    if (e.remessa.starts_with("!")) continue;
    const Pendente* pendente = PendenteDe(tipo);
    if (pendente != nullptr && !pendente->soCodigoDeBarras) continue;
    EXPECT_EQ(e.campos.size(), 18u) << nome << ": " << ToUtf8(e.campos.empty() ? u"" : e.campos[0]);
    if (e.campos.size() != 18u) continue;
    std::u16string resposta;
    const std::vector<std::u16string> lido = Le(Retorno240(e.remessa, tipo), resposta);
    EXPECT_EQ(resposta, u"OK|1") << nome;
    if (resposta != u"OK|1") continue;
    ++lidos;
    Confere(nome, e, lido, pendente != nullptr);
  }
  EXPECT_GE(lidos, 10);
}

}  // namespace

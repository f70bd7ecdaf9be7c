// A protest instruction in the layouts of Bradesco's family whose record asks the protest beside
// the movement code: without the title's protest days the record would ask the bank to protest
// and, in the same line, no protest (Uniprime Norte do Paraná's "0300", Cresol's C026 "3") or
// none in days, so the instruction is refused naming the datum, through the exports and the
// facade, and no file is written.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;

struct Caso {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
  const char* recusa;  // how the refusal begins
};

const Caso kCasos[] = {
    {cobBancoAlfa, TZuvoLayoutRemessa::c400,
     "A instrução toRemessaProtestar leva ao BANCO ALFA S.A. os dias de protesto (posições 157 a 160)"},
    {cobBicBanco, TZuvoLayoutRemessa::c400,
     "A instrução toRemessaProtestar leva ao Bradesco os dias de protesto (posições 157 a 160 e 392 a 393)"},
    {cobBancoPine, TZuvoLayoutRemessa::c400,
     "A instrução toRemessaProtestar leva ao Pine os dias de protesto (posições 157 a 160 e 392 a 393)"},
    // The layout names the bank it issues through.
    {cobBancoPineBradesco, TZuvoLayoutRemessa::c400,
     "A instrução toRemessaProtestar leva ao Bradesco os dias de protesto (posições 157 a 160 e 392 a 393)"},
    {cobUniprimeNortePR, TZuvoLayoutRemessa::c400,
     "A instrução toRemessaProtestar leva ao SISPRIME os dias de protesto (posições 157 a 160)"},
    {cobBancoCresol, TZuvoLayoutRemessa::c240,
     "A instrução toRemessaProtestar leva ao Cresol os dias de protesto (posições 221 a 223 do segmento P)"},
};

class ProtestoDaInstrucao : public HostEmTodosOsLeiautes {};

TEST_F(ProtestoDaInstrucao, ProtestInstructionWithoutDaysIsRefused) {
  for (const Caso& c : kCasos) {
    const std::string onde = ToUtf8(EnumName(c.banco));
    const bool c400 = c.familia == TZuvoLayoutRemessa::c400;

    Dados d = ComAjusteDe(c.banco, DadosBase());
    d.titulo.ValorDocumento = 15000000;
    d.titulo.NumeroDocumento = "1001";
    d.titulo.OcorrenciaOriginal = "toRemessaProtestar";
    const std::string exportacoes = Remessa(c.banco, c400 ? "CNAB400" : "CNAB240", d);
    EXPECT_TRUE(exportacoes.starts_with(std::string("!") + c.recusa)) << onde << ": " << exportacoes;
    EXPECT_EQ(exportacoes.find("[arquivo gravado]"), std::string::npos) << onde;

    const AjusteLayout ajuste = AjusteDe(c.banco);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(c.banco);
    boleto.SetLayoutRemessa(c.familia);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    boleto.Cedente().SetModalidade(u"1");
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
    t.SetVencimento(EncodeDate(2026, 9, 10));
    t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaProtestar);
    std::ostringstream saida;
    try {
      boleto.GerarRemessaStream(1, saida);
      ADD_FAILURE() << onde << ": escrita";
    } catch (const Exception& e) {
      EXPECT_TRUE(ToUtf8(e.Message()).starts_with(c.recusa)) << onde << ": " << ToUtf8(e.Message());
    }
    EXPECT_TRUE(saida.str().empty()) << onde;
  }
}

}  // namespace
}  // namespace tavro::teste

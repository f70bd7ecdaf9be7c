// Pense Bank, reached through the C++ facade only (no export selects cobPenseBankAPI and its return
// files carry Banco do Brasil's 001): the Banco do Brasil layout under its own name, with the
// beneficiary field printed without digits. Free fields against the FEBRABAN checks, the nosso
// número by hand, the records and refusals carrying the name.

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "banks/BancoPenseBank.h"
#include "banks/brasil_ambiente.h"
#include "banks/recusa_dado.h"
#include "banks/sicredi_cenario.h"
#include "core/banco.h"
#include "core/registro.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_pense {
namespace {

using namespace std::chrono;

class PenseBank : public teste_bb::AmbienteBrasil {
 protected:
  PenseBank() { boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobPenseBankAPI); }
  TZuvoBancoPenseBank& Pense() { return static_cast<TZuvoBancoPenseBank&>(boleto.Banco().BancoClass()); }
  // The free field of the title's barcode, once barcode and line pass the FEBRABAN checks.
  std::u16string CampoLivre(TZuvoTitulo& t) {
    const std::u16string codigo = boleto.Banco().MontarCodigoBarras(t);
    return teste::ConfereBoletoFebraban(codigo, boleto.Banco().MontarLinhaDigitavel(codigo, &t), u"001", 123456,
                                        2024y / April / 10);
  }
  std::u16string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(no error)";
  }
};

TEST_F(PenseBank, IdentityIsBancoDoBrasilUnderItsOwnName) {
  TZuvoBancoClass& b = Pense();
  EXPECT_EQ(b.Nome(), u"Pense Bank");
  EXPECT_EQ(b.Numero(), 1);
  EXPECT_EQ(b.Digito(), 9);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 0);
  EXPECT_EQ(b.TamanhoConta(), 12);
  EXPECT_EQ(b.TamanhoAgencia(), 4);
  EXPECT_EQ(b.TamanhoCarteira(), 2);
  EXPECT_EQ(b.CodigosMoraAceitos(), u"123");
}

TEST_F(PenseBank, FreeFieldsByAgreementAndPrintedNossoNumero) {
  // Seven-digit agreement: zeros, agreement, number; no digit printed.
  Cedente().SetConvenio(u"1234567");
  TZuvoTitulo& sete = Titulo(u"17", u"0000000123");
  EXPECT_EQ(CampoLivre(sete), u"000000" u"1234567" u"0000000123" u"17");
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(sete), u"12345670000000123");

  // Six digits, wallet 18, a number of more than 10 digits: the free 17 digits and "21".
  Cedente().SetConvenio(u"123456");
  TZuvoTitulo& livre = Titulo(u"18", u"12345678901234567");
  EXPECT_EQ(CampoLivre(livre), u"123456" u"12345678901234567" u"21");

  // Four digits: agreement, number, agency and account, wallet; the digit worked by hand over
  // "12340000123" with weights 9 down to 2 from the right: 27+16+7+8+27+16+7 = 108, remainder 9.
  Cedente().SetConvenio(u"1234");
  Cedente().SetAgencia(u"0001");
  Cedente().SetConta(u"000000012345");
  TZuvoTitulo& curto = Titulo(u"11", u"0000123");
  EXPECT_EQ(CampoLivre(curto), u"1234" u"0000123" u"0001" u"00012345" u"11");
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(curto), u"12340000123-9");
  // Never the API kind's prefix.
  EXPECT_EQ(Pense().FormataNossoNumero(curto), u"12340000123");
}

TEST_F(PenseBank, BeneficiaryFieldWithoutDigits) {
  Cedente().SetConvenio(u"1234");
  TZuvoTitulo& t = Titulo(u"11", u"0000123");
  Cedente().SetConta(u"000000012345");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234/12345");
  // An account that is not a number is refused by the printed field and by the barcode, which
  // took its digits alone.
  Cedente().SetConta(u"12-3");
  EXPECT_EQ(Erro([&] { boleto.Banco().MontarCampoCodigoCedente(t); }),
            u"Conta: o valor 12-3 não é só de dígitos e não pode ser gravado no boleto");
  EXPECT_EQ(Erro([&] { CampoLivre(t); }),
            u"Conta: o valor 12-3 não é só de dígitos e não pode ser gravado no código de barras");
}

TEST_F(PenseBank, RefusalsCarryTheName) {
  Cedente().SetConvenio(u"");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira(u"11");
  EXPECT_EQ(Erro([&] { t.SetNossoNumero(u"1"); }), u"Pense Bank requer que o Convênio do Cedente seja informado.");
  Cedente().SetConvenio(u"1234");
  t.SetCarteira(u"");
  EXPECT_EQ(Erro([&] { t.SetNossoNumero(u"1"); }),
            u"Pense Bank requer que a carteira seja informada antes do Nosso Número.");
  EXPECT_EQ(Erro([&] { boleto.Banco().MontarCodigoBarras(t); }),
            u"Pense Bank requer que a carteira seja informada antes do Nosso Número.");
  // The digit checks apply, as for Banco do Brasil's own kind.
  Cedente().SetAgenciaDigito(u"");
  EXPECT_EQ(Erro([&] { Pense().EhObrigatorioAgenciaDV(); }), u"Dígito da agência do cedente (pAgenciaDigito) não informado");
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Erro([&] { Pense().EhObrigatorioContaDV(); }), u"Dígito da conta do cedente (pContaDigito) não informado");

  // Return files of another bank are refused in both families with the layout's name.
  boleto.SetNomeArqRetorno(u"ret.txt");
  TStringList r400;
  r400.Add(teste_sicredi::Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"237"));
  r400.Add(teste_sicredi::Linha(400).Em(1, u"9"));
  EXPECT_EQ(Erro([&] { Pense().LerRetorno400(r400); }), u"ret.txtnão é um arquivo de retorno do Pense Bank");
  TStringList r240;
  r240.Add(teste_sicredi::Linha(240).Em(1, u"237"));
  EXPECT_EQ(Erro([&] { Pense().LerRetorno240(r240); }), u"ret.txtnão é um arquivo de retorno do Pense Bank");
}

TEST_F(PenseBank, RecordsCarryNumberAndName) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  TStringList remessa;
  Pense().GerarRegistroHeader400(7, remessa);
  Pense().GerarRegistroTransacao400(t, remessa);
  Pense().GerarRegistroTrailler400(remessa);
  for (const std::u16string& linha : remessa) EXPECT_EQ(linha.size(), 400u);
  EXPECT_EQ(LerCampo(remessa[0], 77, 94), u"001PENSE BANK     ");

  const std::u16string cabecalho = Pense().GerarRegistroHeader240(7);
  EXPECT_EQ(LerCampo(cabecalho, 1, 3), u"001");
  EXPECT_EQ(LerCampo(cabecalho, 103, 132), u"PENSE BANK" + std::u16string(20, u' '));
}

// A protest instruction without the title's days: in CNAB 400 the command "09" with the bank's
// own term ("00", five business days, note 09 c), never a term counted back from no date; in CNAB
// 240, whose segment P carries the days beside the code, refused naming the protest date. Neither
// leaves a file.
TEST_F(PenseBank, AProtestInstructionWithoutDays) {
  Titulo(u"17", u"1").OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaProtestar);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  std::ostringstream arquivo;
  boleto.GerarRemessaStream(1, arquivo);
  const std::string detalhe = arquivo.str().substr(402, 400);
  EXPECT_EQ(detalhe.substr(108, 2) + detalhe.substr(156, 4) + detalhe.substr(391, 2), "09" "0000" "  ");

  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  std::ostringstream recusado;
  EXPECT_EQ(Erro([&] { boleto.GerarRemessaStream(1, recusado); }),
            u"A instrução toRemessaProtestar leva ao Pense Bank os dias de protesto (posições 221 a 223), e o título "
            u"não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)");
  EXPECT_TRUE(recusado.str().empty());
}

TEST_F(PenseBank, CodeTablesAreBancoDoBrasils) {
  TZuvoBoleto bb;
  bb.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasil);
  TZuvoBanco& brasil = bb.Banco();
  TZuvoBancoClass& pense = Pense();
  for (int codigo = 0; codigo <= 100; ++codigo) {
    const TZuvoTipoOcorrencia tipo = brasil.BancoClass().CodOcorrenciaToTipo(codigo);
    EXPECT_EQ(pense.CodOcorrenciaToTipo(codigo), tipo) << codigo;
    EXPECT_EQ(pense.TipoOcorrenciaToCod(tipo), brasil.BancoClass().TipoOcorrenciaToCod(tipo)) << codigo;
    EXPECT_EQ(pense.TipoOcorrenciaToDescricao(tipo), brasil.BancoClass().TipoOcorrenciaToDescricao(tipo)) << codigo;
    EXPECT_EQ(pense.CodMotivoRejeicaoToDescricao(tipo, codigo),
              brasil.BancoClass().CodMotivoRejeicaoToDescricao(tipo, codigo))
        << codigo;
    EXPECT_EQ(pense.CodOcorrenciaToTipoRemessa(codigo), brasil.BancoClass().CodOcorrenciaToTipoRemessa(codigo))
        << codigo;
  }
}

// The beneficiary field (title data field 7) read a lettered account as 0.
class DadosDoCedentePense : public teste::RecusaDoDado {};

TEST_F(DadosDoCedentePense, LetteredOrBlankAccountIsRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.titulo.Carteira = "17";
  EsperaRecusas(TZuvoTipoCobranca::cobPenseBankAPI, bom,
                {{"account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"account blank", &B::Conta, "", u"Conta"}});
}

}  // namespace
}  // namespace tavro::teste_pense

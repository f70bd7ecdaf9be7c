// The Bradesco-family cooperatives as a host reaches them: Cresol (133), Uniprime Norte do Paraná
// (084) and Money Plus (274) are selected by reading one of their return files with
// LeCedenteRetorno on; Cresol SC/RS, whose files carry Bradesco's 237, only through the facade.
// Digits and barcodes against the FEBRABAN checks, records compared whole, return files read back
// through the exports, and the shared occurrence tables row by row.

#include <chrono>
#include <vector>

#include "banks/BancoCresol.h"
#include "banks/UniprimeNortePR.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_cooperativas {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;

// The family's nosso-número digit computed apart from the layouts: modulo 11 over wallet and
// number, weights 2 to 7 from the right; remainder 1 gives P, 0 gives 0.
std::u16string DigitoFamilia(std::u16string_view documento) {
  // The sum runs from the last digit backwards, with the weight cycling through 2, 3, 4, 5, 6, 7.
  // For wallet 09 and number 00000000002 the 2 is multiplied by 2 and the 9, eleven places further
  // left, by 7: 4 + 63 = 67, remainder 1, so the digit is P.
  int soma = 0, peso = 2;
  // The index is tested before it is decremented, so the unsigned counter stops at zero without
  // wrapping and an empty string skips the loop; the sum stays 0 and the answer is "0".
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    // After 7 the weight starts again at 2, so a 13-digit wallet and number goes twice through the
    // six weights and begins a third round.
    peso = peso == 7 ? 2 : peso + 1;
  }
  // The digit is 11 minus this remainder. Remainders 0 and 1 would give 11 and 10, which do not
  // fit in one character, hence the two special answers before the subtraction. Number 1 of wallet
  // 09 sums 65, remainder 10, digit 1.
  const int resto = soma % 11;
  if (resto == 1) return u"P";
  if (resto == 0) return u"0";
  return std::u16string(1, static_cast<char16_t>(u'0' + 11 - resto));
}

// A CNAB 400 return header naming `banco`.
std::u16string Cabecalho400(const char16_t* banco, const char16_t* codigoEmpresa = u"00000000000000004567") {
  // The default company code is the 4567 that Seleciona gives the beneficiary, padded to twenty
  // positions; a test passes another to have the file refused. The date at 95 and the 00042 at 109
  // come back as DataArquivo and NumeroArquivo. The 21 March at 380 differs from the 19 March of
  // Cresol's detail, so a test can tell which of the two dates a title took.
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigoEmpresa).Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco).Em(80, u"CRESOL").Em(95, u"200324").Em(109, u"00042").Em(380, u"210324").Em(395, u"000001");
}

// Base of the fixtures for the banks a host can select. Their constructors call Seleciona, so a
// test body starts with the layout chosen and the beneficiary filled in. This happens before
// SetUp, so Seleciona may lean only on what the base class has ready when its own constructor
// ends. A failed ASSERT inside it leaves only Seleciona, but GoogleTest does not run a test whose
// constructor recorded a fatal failure.
class Cooperativa : public teste_inter::ExportsBancoDigital {
 protected:
  // Selects the layout of `banco` by its return file, then sets the beneficiary as the host would.
  void Seleciona(const char16_t* banco, TZuvoTipoCobranca esperado) {
    // The header alone carries the bank's number, so the check that follows proves the layout came
    // from the file and not from an earlier choice.
    SelecionaPeloRetorno(Cabecalho400(banco));
    ASSERT_EQ(Boleto().Banco().TipoCobranca(), esperado);
    // Changing opcoes does nothing by itself: DefineBoleto passes it on, which is why the tests
    // call it again after each change of file name or layout. With the reading of the beneficiary
    // turned off, the data set below stands, and the return tests can expect a file of another
    // bank or company to be refused.
    opcoes.LeCedenteRetorno = "False";
    ASSERT_EQ(DefineBoleto(), u"OK");
    // These values reappear padded in the records and barcodes: agency 1234 as 01234 or 1234,
    // account 12345 as 0012345 with digit 6.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    // Must agree with the default company code of Cabecalho400, or the CNAB 400 return files of
    // the tests would be refused with "Código da Empresa do arquivo inválido".
    beneficiario.Convenio = "4567";
    beneficiario.CodigoCedente = "4567";
    ASSERT_EQ(DefineCedente(), u"OK");
  }
  // The layout object of the bank now selected, for calls the exports do not offer, such as giving
  // LerRetorno400 a list of lines directly.
  TZuvoBancoClass& Layout() { return Boleto().Banco().BancoClass(); }
  // Counts from zero in the order the titles were added: Titulo(1) is the second one. It gives a
  // reference into the component's list, so what a test sets here goes into the next remittance.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Shared occurrence tables ------------------------------------------------------------------

struct Linha5204 {
  // Kept as a number and compared as two digits: 2 is expected back as "02".
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // The whole text, with the code and its hyphen in front, since TipoOcorrenciaToDescricao gives
  // both together.
  const char16_t* descricao;
};

// Rows that hold for CNAB 400 and CNAB 240 alike. A code whose meaning changes with the family
// belongs in one of the next two tables, because these rows are checked under both.
constexpr Linha5204 kComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// Rows that hold only with the CNAB 400 layout selected. Several codes return in k240 with another
// kind: 15 is a settlement at the notary here and toRetornoBaixadoFrancoPagamento there, and 27 is
// a refused write-off here and a confirmed change of data there.
constexpr Linha5204 k400[] = {
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, u"40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

// Rows that hold only with the CNAB 240 layout selected. Some kinds of k400 come back under
// another code: toRetornoComandoRecusado goes from 32 to 26, toRetornoRetiradoDeCartorio from 34
// to 24 and toRetornoAcertoDadosRateioCredito from 68 to 33. A lookup that ignored the family
// would fail on these rows.
constexpr Linha5204 k240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, u"26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    // The confirmation of the instruction, where the table had the remittance's own kind.
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

TEST(TabelasFamiliaBradesco, EveryLayoutAnswersEveryRowInBothFamilies) {
  teste_sicredi::CenarioSicredi c;
  // Bradesco reads its manuals' own tables (bradesco_tabelas_test.cpp), and Cresol's CNAB 400
  // return its manual's (ocorrencias_familia_bradesco.cpp).
  for (TZuvoTipoCobranca banco : {TZuvoTipoCobranca::cobBancoCresolSCRS, TZuvoTipoCobranca::cobBancoCresol,
                                  TZuvoTipoCobranca::cobUniprimeNortePR, TZuvoTipoCobranca::cobMoneyPlus}) {
    c.boleto.Banco().SetTipoCobranca(banco);
    // Taken after the bank is set, so that it refers to this bank's layout. It is then used for
    // both families, since the family is a setting of the boleto and the lookups follow it.
    TZuvoBancoClass& b = c.boleto.Banco().BancoClass();
    SCOPED_TRACE(ToUtf8(b.Nome()));
    for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      // Cresol's CNAB 400 table would fail the common rows: code 73, for one, reads there as
      // toRetornoOutrasOcorrencias. That table has its own test,
      // Cnab400ConfirmationsOfItsOwnTable.
      if (banco == TZuvoTipoCobranca::cobBancoCresol && familia == TZuvoLayoutRemessa::c400) continue;
      // Has to come before the lookups: with the same layout object, code 24 is an entry refused
      // for its postal code in CNAB 400 and a withdrawal from the notary in CNAB 240.
      c.boleto.SetLayoutRemessa(familia);
      const bool c240 = familia == TZuvoLayoutRemessa::c240;
      // Checks a row in three ways: code to kind, kind back to code, and kind to text. This works
      // only for rows where the kind has no other code in the same family, since the way back
      // gives a single code. The trace adds the row's code to a failure.
      auto confere = [&](const Linha5204& l) {
        SCOPED_TRACE(l.codigo);
        EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo);
        EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2));
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(l.tipo), l.descricao);
      };
      for (const Linha5204& l : kComum) confere(l);
      // Code 20 (common in the bank's table) and 46 of CNAB 240 name the same kind: each family
      // answers its own code for it, and 20 keeps its words.
      if (c240) {
        for (const Linha5204& l : k240) confere(l);
        // Code 20 cannot go through confere here: it reads as the same kind as 46, but that kind
        // is written back as 46. So it is checked only in the reading direction, and its words are
        // asked for by code and not by kind.
        EXPECT_EQ(b.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
        EXPECT_EQ(b.DescricaoDoCodigo(20), u"20-Confirmação Recebimento Instrução Sustação de Protesto");
        // Code 10 has a row in k400 only. With CNAB 240 selected it must not borrow that meaning
        // but fall to the kind for other occurrences; the CNAB 400 branch checks the same with
        // code 4, which only k240 has.
        EXPECT_EQ(b.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
      } else {
        for (const Linha5204& l : k400) confere(l);
        EXPECT_EQ(b.CodOcorrenciaToTipo(4), toRetornoOutrasOcorrencias);
      }
      // This kind has no row in the three tables. Asked for its code, the layout answers "02", the
      // code of a confirmed entry, and the description follows that code. The test pins this
      // fallback in both families.
      EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidadoPorConta), u"02");
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoPorConta), u"02-Entrada Confirmada");
    }
    // The remittance codes are each layout's own movement table: Bradesco's in
    // bradesco_tabelas_test.cpp, Cresol's and Uniprime Norte do Paraná's in MovementTablesRowByRow,
    // Money Plus's in the reading tables (leitura_bradesco.cpp).
  }
}

// The movement tables of 109-110 (and Cresol's segment P), each code with its kinds, a code read
// back as its first kind: Cresol's CNAB 400 from its manual (cresol-cnab400-remessa.txt), which has
// none of the Part's 03, 07, 08, 20, 23 and 24; Cresol's CNAB 240 and Uniprime Norte do Paraná's
// from the layouts' own tables, no manual of theirs being kept. A swap of two rows fails.
TEST(TabelasFamiliaBradesco, MovementTablesRowByRow) {
  // One code may stand for several kinds. The order inside tipos matters: the first kind is the
  // one the code must read back as, while the others are checked only from kind to code.
  struct Movimento {
    const char16_t* codigo;
    std::vector<TZuvoTipoOcorrencia> tipos;
  };
  // Code 31 serves three kinds and reads back as toRemessaAlterarOutrosDados, so a title sent with
  // toRemessaNaoProtestar would not come back as such. The nine codes hold thirteen pairs of code
  // and kind.
  const std::vector<Movimento> cresol400 = {
      {u"01", {toRemessaRegistrar}},
      {u"02", {toRemessaBaixar}},
      {u"04", {toRemessaConcederAbatimento}},
      {u"05", {toRemessaCancelarAbatimento}},
      {u"06", {toRemessaAlterarVencimento}},
      {u"09", {toRemessaProtestar}},
      {u"10", {toRemessaSustarProtestoBaixarTitulo, toRemessaCancelarInstrucaoProtestoBaixa}},
      {u"11", {toRemessaSustarProtestoManterCarteira, toRemessaCancelarInstrucaoProtesto}},
      {u"31", {toRemessaAlterarOutrosDados, toRemessaOutrasOcorrencias, toRemessaNaoProtestar}},
  };
  // Rows 10 and 11 hold the same kinds as in CNAB 400 with the order turned round: code 10 reads
  // here as toRemessaCancelarInstrucaoProtestoBaixa and there as
  // toRemessaSustarProtestoBaixarTitulo. Making the two tables alike would break one of them.
  // There is no code 31 in this one.
  const std::vector<Movimento> cresol240 = {
      {u"01", {toRemessaRegistrar}},
      {u"02", {toRemessaBaixar}},
      {u"04", {toRemessaConcederAbatimento}},
      {u"05", {toRemessaCancelarAbatimento}},
      {u"06", {toRemessaAlterarVencimento}},
      {u"09", {toRemessaProtestar}},
      {u"10", {toRemessaCancelarInstrucaoProtestoBaixa, toRemessaSustarProtestoBaixarTitulo}},
      {u"11", {toRemessaCancelarInstrucaoProtesto, toRemessaSustarProtestoManterCarteira}},
  };
  // Stopping a protest is 18 and 19 here, where Cresol has 10 and 11. Code 31 reads back as
  // toRemessaOutrasOcorrencias, not as the change of other data that comes first for Cresol. The
  // eighteen codes hold twenty-one pairs.
  const std::vector<Movimento> uniprime = {
      {u"01", {toRemessaRegistrar}},
      {u"02", {toRemessaBaixar}},
      {u"03", {toRemessaProtestoFinsFalimentares}},
      {u"04", {toRemessaConcederAbatimento}},
      {u"05", {toRemessaCancelarAbatimento}},
      {u"06", {toRemessaAlterarVencimento}},
      {u"07", {toRemessaAlterarControleParticipante}},
      {u"08", {toRemessaAlterarNumeroControle}},
      {u"09", {toRemessaProtestar}},
      {u"18", {toRemessaCancelarInstrucaoProtestoBaixa, toRemessaSustarProtestoBaixarTitulo}},
      {u"19", {toRemessaCancelarInstrucaoProtesto, toRemessaSustarProtestoManterCarteira}},
      {u"20", {toRemessaAlterarValorTitulo}},
      {u"22", {toRemessaTransfCessaoCreditoIDProd10}},
      {u"23", {toRemessaTransferenciaCarteira}},
      {u"24", {toRemessaDevTransferenciaCarteira}},
      {u"31", {toRemessaOutrasOcorrencias, toRemessaAlterarOutrosDados}},
      {u"68", {toRemessaAcertarRateioCredito}},
      {u"69", {toRemessaCancelarRateioCredito}},
  };
  // The table is held by reference, so the vectors above must outlive casos; as locals of the same
  // test they do. Cresol SC/RS and Cresol share one CNAB 400 table.
  struct Caso {
    TZuvoTipoCobranca banco;
    TZuvoLayoutRemessa familia;
    const std::vector<Movimento>& tabela;
  } casos[] = {
      {TZuvoTipoCobranca::cobBancoCresolSCRS, TZuvoLayoutRemessa::c400, cresol400},
      {TZuvoTipoCobranca::cobBancoCresol, TZuvoLayoutRemessa::c400, cresol400},
      {TZuvoTipoCobranca::cobBancoCresol, TZuvoLayoutRemessa::c240, cresol240},
      {TZuvoTipoCobranca::cobUniprimeNortePR, TZuvoLayoutRemessa::c400, uniprime},
  };
  teste_sicredi::CenarioSicredi c;
  for (const Caso& caso : casos) {
    c.boleto.Banco().SetTipoCobranca(caso.banco);
    c.boleto.SetLayoutRemessa(caso.familia);
    TZuvoBancoClass& b = c.boleto.Banco().BancoClass();
    // The same bank can appear with both families, so the trace names the family as well.
    SCOPED_TRACE(ToUtf8(EnumName(caso.banco)) + (caso.familia == TZuvoLayoutRemessa::c240 ? " 240" : " 400"));
    // Counts pairs of code and kind, not codes, because the size compared after the loop has one
    // entry for each pair: 13 for Cresol's CNAB 400, 10 for its CNAB 240 and 21 for Uniprime Norte
    // do Paraná.
    size_t linhas = 0;
    for (const Movimento& m : caso.tabela) {
      EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(StrToIntDef(m.codigo, 0)), m.tipos[0]) << ToUtf8(m.codigo);
      for (TZuvoTipoOcorrencia tipo : m.tipos) {
        EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(tipo), m.codigo) << ToUtf8(EnumName(tipo));
        ++linhas;
      }
    }
    // The loops above see only the rows listed in this test. Comparing the size also catches a row
    // added to the layout's table and not listed here.
    EXPECT_EQ(b.InstrucoesRemessa(caso.familia).size(), linhas);
  }
}

// --- Cresol SC/RS (facade only) -------------------------------------------------------------------

TEST(CresolSCRS, NossoNumeroDigitWorkedExamplesAndPrintedFields) {
  teste_sicredi::CenarioSicredi c;
  c.boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoCresolSCRS);
  c.Cedente().SetAgencia(u"1234");
  TZuvoBancoClass& b = c.boleto.Banco().BancoClass();
  // The four numbers reach the three outcomes of the digit. With wallet 09 adding 63, number 1
  // sums 65 and gives 1; number 2 sums 67, remainder 1, and gives P; number 7 sums 77, remainder
  // 0, and gives 0; 12345678901 sums 275, also a multiple of 11, with digits in all eleven
  // positions.
  const struct {
    const char16_t* nosso;
    const char16_t* digito;
  } casos[] = {{u"1", u"1"}, {u"2", u"P"}, {u"7", u"0"}, {u"12345678901", u"0"}};
  for (const auto& caso : casos) {
    TZuvoTitulo& t = c.boleto.CriarTituloNaLista();
    t.SetCarteira(u"09");
    t.SetNossoNumero(caso.nosso);
    // The digit depends on the number being padded to eleven positions: the unpadded 092 would sum
    // 4 + 27 = 31, remainder 9, and give 2 instead of P. That is why the padded NossoNumero() is
    // used and not the text of the case. This line also checks the expected literals apart from
    // the layout.
    EXPECT_EQ(DigitoFamilia(u"09" + t.NossoNumero()), caso.digito);
    EXPECT_EQ(b.CalcularDigitoVerificador(t), caso.digito);
    EXPECT_EQ(b.MontarCampoNossoNumero(t), u"09/" + t.NossoNumero() + u"-" + caso.digito);
  }
  EXPECT_EQ(b.MontarCampoCodigoCedente(c.boleto.ListadeBoletos()[0]), u"1234-02/" + c.Cedente().Conta() + u"-6");
  // The bank's own number, 133, is kept as the correspondent, while the barcode below starts with
  // 237.
  EXPECT_EQ(c.boleto.Banco().NumeroCorrespondente(), 133);
  // A title's barcode: 237, the free field with the agency by its value in four digits.
  TZuvoTitulo& t = c.boleto.ListadeBoletos()[1];
  // This title is the second of the loop, number 2, so the free field can be worked out by hand:
  // agency 1234, wallet 09, number 00000000002, account 0012345 and a closing 0, which make the 25
  // digits a FEBRABAN free field has.
  t.SetVencimento(EncodeDate(2024, 4, 10));
  t.SetValorDocumento(Currency::FromCents(123456));
  const std::u16string codigo = b.MontarCodigoBarras(t);
  EXPECT_EQ(teste::ConfereBoletoFebraban(codigo, b.MontarLinhaDigitavel(codigo, &t), u"237", 123456,
                                         2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  // No CNAB 240 detail: refused with the bank's message.
  try {
    // ADD_FAILURE is reached only if the call returns normally. A test for the exception type
    // alone would not be enough, since the message is what the host shows.
    b.GerarRegistroTransacao240(t);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"CNAB 240 não implementado para esse Banco!");
  }
}

TEST(CresolSCRS, MotivesOfTheTextTable) {
  teste_sicredi::CenarioSicredi c;
  c.boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoCresolSCRS);
  TZuvoBancoClass& b = c.boleto.Banco().BancoClass();
  // The code is text here, because motives such as A1, G7 or the single D are not numbers. The
  // kind takes part in the lookup: "00" has a different sentence for a settlement, an entry and a
  // cancelled rebate, and "48" reads "CEP Inválido" for a refused entry but "CEP irregular" for
  // the entry refused by postal code.
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } casos[] = {
      {toRetornoAbatimentoCancelado, u"00", u"00-Ocorrência aceita, abatimento cancelado"},
      {toRetornoAbatimentoConcedido, u"00", u"00-Ocorrência aceita, abatimento concedido"},
      {toRetornoRegistroRecusado, u"A1", u"A1-Rejeição da alteração do número controle do participante"},
      {toRetornoComandoRecusado, u"A4", u"A4-Sacado DDA"},
      {toRetornoInstrucaoRejeitada, u"A9", u"A9-Não autoriza pagamento parcial"},
      {toRetornoAlteracaoDadosRejeitados, u"B1", u"B1-Autoriza recebimento parcial"},
      {toRetornoRegistroConfirmado, u"00", u"00-Ocorrência aceita, entrada confirmada"},
      {toRetornoRegistroRecusado, u"01", u"01-Código do Banco Inválido"},
      {toRetornoRegistroRecusado, u"08", u"08-Nosso Número Inválido"},
      {toRetornoRegistroRecusado, u"09", u"09-Nosso Número Duplicado"},
      {toRetornoAlteracaoOutrosDadosRejeitada, u"19",
       u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
      {toRetornoRegistroRecusado, u"48", u"48-CEP Inválido"},
      {toRetornoRegistroRecusado, u"63", u"63-Entrada para Título já Cadastrado"},
      {toRetornoRegistroRecusado, u"73", u"73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
      {toRetornoRegistroRecusado, u"87", u"87-e-mail/SMS enviado"},
      {toRetornoRegistroRecusado, u"99", u"99-Rejeição da alteração do número do título dado pelo cedente"},
      {toRetornoBaixadoInstAgencia, u"14", u"14-Titulo protestado"},
      {toRetornoBaixadoInstAgencia, u"20", u"20-Titulo baixado e transferido para desconto"},
      {toRetornoLiquidado, u"00", u"00-Ocorrência aceita, liquidação normal"},
      {toRetornoBaixadoViaArquivo, u"15", u"15-Título Excluído"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"37", u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {toRetornoLiquidado, u"16", u"16 - Outros Motivos"},
      {toRetornoBaixaRejeitada, u"00", u"00-Ocorrência aceita, baixa rejeitada"},
      {toRetornoBaixaRejeitada, u"77", u"70-Transferencia para desconto nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, u"70", u"70 - Outros Motivos"},
      {toRetornoDebitoTarifas, u"01", u"01-Tarifa de Extrato de Posição"},
      {toRetornoDebitoTarifas, u"20", u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {toRetornoDesagendamentoDebitoAutomatico, u"84", u"84-Cancelado pelo sacado e baixado, conforme negociação"},
      {toRetornoEntradaEmCartorio, u"G7", u"G7-Título aceito: valor por extenso diferente do valor numérico"},
      {toRetornoEntradaEmCartorio, u"g7", u"g7 - Outros Motivos"},
      {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP irregular"},
      {toRetornoLiquidadoEmCartorio, u"00", u"00-Ocorrência aceita, liquidação em cartório"},
      {toRetornoOcorrenciasDoSacado, u"M2", u"M2-Não reconhecimento da dívida pelo sacado"},
      {toRetornoOcorrenciasDoSacado, u"116", u"116-Sacado aceita/reconhece o faturamento"},
      {toRetornoRecebimentoInstrucaoProtestar, u"D", u"D-Desprezado"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"00", u"00-Ocorrência aceita, sustação de protesto"},
      {toRetornoVencimentoAlterado, u"00", u"00-Ocorrência aceita, vencimento alterado"},
      {toRetornoEntradaNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
      {toRetornoExclusaoNegativacaoRejeitada, u"S2", u"S2 - Motivos não identificados"},
      {toRetornoExcusaoNegativacaoOutrosMotivos, u"N3", u"N3-Solicitação de Empresa Conveniada"},
      {toRetornoOcorrenciaInfOutrosMotivos, u"N5", u"N5-Diversos"},
      {toRetornoLiquidadoPorConta, u"5", u"05 - Motivos não identificados"},
  };
  // The rows also pin how the lookup treats odd input. Letter case counts: G7 is found and g7 is
  // not. A code without a text answers with itself and "Outros Motivos" or "Motivos não
  // identificados", with blanks round the hyphen, and a single digit can be padded, as 5 becomes
  // 05.
  for (const auto& caso : casos) EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(caso.tipo, caso.codigo), caso.texto);
}

// --- Cresol (133) through the exports -------------------------------------------------------------

class Cresol : public Cooperativa {
 protected:
  // GoogleTest builds a new fixture for each test, so the selection is repeated and the titles and
  // options set by one test are not there in the next.
  Cresol() { Seleciona(u"133", TZuvoTipoCobranca::cobBancoCresol); }
};

TEST_F(Cresol, BarcodeAndPrintedFieldsThroughTheExports) {
  Host::Titulo t;
  t.NossoNumero = "2";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  // Amounts and percentages cross the exports as whole numbers of ten-thousandths: 12345600 is
  // 1,234.56, which the barcode check below takes as 123456 cents.
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  // Must stop the test: a refusal can come back as a shorter list, and the indexes used below
  // would run past its end. The first field is printed to show what came instead.
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // Field 5 is the barcode and field 6 the line to be typed, checked against each other as well as
  // against the bank, amount, due date and free field.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"133", 123456, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  // Cresol prints the number and digit without the wallet, where Cresol SC/RS, Uniprime Norte do
  // Paraná and Money Plus put "09/" in front.
  EXPECT_EQ(d[8], u"00000000002-P");
  EXPECT_EQ(Layout().Nome(), u"Cresol");
}

TEST_F(Cresol, Cnab400RemittanceWholeRecords) {
  opcoes.NomeArqRemessa = "cresol.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The first title keeps the defaults of Host::Titulo for what is not set here, so its record
  // shows the empty case: no interest, discount, rebate or fine, and zeros in their fields.
  Host::Titulo t1;
  t1.Vencimento = "10/04/2024";
  t1.DataMoraJuros = t1.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  Host::Titulo t2;
  t2.NossoNumero = "2";
  t2.NumeroDocumento = "DOC-2";
  // The blanks round the kind of document must not matter: the record has 02 at columns 148 and
  // 149, as for the first title.
  t2.EspecieDoc = " DM ";
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = t2.DataMulta = "11/04/2024";
  t2.ValorDocumento = 2000000;
  // The five values that follow differ from one another so that exchanged columns show. In the
  // record 1500 becomes 15 cents at 161, 12300 becomes 123 at 180, 5000 becomes 50 at 206, and the
  // 20000 of the fine, two percent, becomes 0200 at 67 with a 2 before it at column 66.
  t2.ValorMoraJuros = 1500;
  t2.ValorDesconto = 12300;
  t2.ValorAbatimento = 5000;
  t2.PercentualMulta = 20000;
  t2.TipoPessoa = "pJuridica";
  t2.SacadoNome = "Empresa Pagadora";
  t2.SacadoCNPJCPF = "11222333000181";
  t2.Mensagem = "Linha um\r\nLinha dois\r\nLinha tres";
  ASSERT_EQ(NovoTitulo(t2), u"OK");
  // These are set on the component's own title after it was added. They show up at 38 as the text
  // of the participant, at 109 as movement 11, the code of this kind in Cresol's CNAB 400 table,
  // and at 93 as 1, where the first title has 2.
  Titulo(1).SetSeuNumero(u"SEU-2");
  Titulo(1).OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtesto);
  Titulo(1).SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco);
  // Makes sure the three lines reached the title; without it, their absence from the file below
  // would prove nothing.
  ASSERT_EQ(Titulo(1).Mensagem().Count(), 3);

  // The argument is the number of the file and comes out padded at columns 111 to 117 of the
  // header.
  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "cresol.rem");
  // The bank's file is a header, the details and a trailer: the message lines, for which the
  // detail has no field, are printed on the boleto only.
  ASSERT_EQ(l.size(), 4u);
  // The company's name is set against the right edge of its thirty positions: twelve blanks and
  // then the eighteen letters and spaces. Uniprime Norte do Paraná's header sets it on the left,
  // so the two cannot share one expectation.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000004567")(
                      47, 76, u"            EMPRESA TESTE LTDA")(77, 79, u"133").A(80, 94, u"CRESOL")(
                      95, 100, u"150324").Brancos(101, 110)(111, 117, u"0000007").Brancos(118, 394)(
                      395, 400, u"000001").Texto());
  // The nosso-número digit at column 82 is 1, from the sum 65 of the family's rule. Number,
  // document and amount are left to the defaults of the host's title. The last six columns number
  // the records of the file, starting with 1 for the header.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").Brancos(38, 62).Brancos(63, 65)(66, 66, u"0")(67, 70, u"0000")(
                      71, 81, u"00000000001")(82, 82, u"1").Brancos(83, 92)(93, 93, u"2").Brancos(94, 108)(
                      109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(
                      127, 139, u"0000000010000").Brancos(140, 147)(148, 149, u"02").Brancos(150, 150)(
                      151, 156, u"010324").Brancos(157, 160).Zeros(161, 173)(174, 179, u"050324").Zeros(180, 192)
                      .Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10 CENTRO SAO PAULO SP").Brancos(315, 326)(
                      327, 334, u"01310100").Brancos(335, 394)(395, 400, u"000002").Texto());
  // The payer is a company here, so the type at 219 is 02 and the full fourteen digits of its CNPJ
  // follow. Its name is written in capitals although it was given in mixed case.
  EXPECT_EQ(l[2], Registro()(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").A(38, 62, u"SEU-2").Brancos(63, 65)(66, 66, u"2")(
                      67, 70, u"0200")(71, 81, u"00000000002")(82, 82, u"P").Brancos(83, 92)(93, 93, u"1")
                      .Brancos(94, 108)(109, 110, u"11").A(111, 120, u"DOC-2")(
                      121, 126, u"100424")(127, 139, u"0000000020000").Brancos(140, 147)(148, 149, u"02")
                      .Brancos(150, 150)(151, 156, u"010324").Brancos(157, 160)(161, 173, u"0000000000015")(
                      174, 179, u"050324")(180, 192, u"0000000000123").Zeros(193, 205)(206, 218, u"0000000000050")(
                      219, 220, u"02")(221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"RUA A 10 CENTRO SAO PAULO SP").Brancos(315, 326)(327, 334, u"01310100")
                      .Brancos(335, 394)(395, 400, u"000003").Texto());
  EXPECT_EQ(l[3], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004").Texto());

  // The record has no protest field: a title with a protest date is refused when it is added, not
  // sent without it, and so is the remittance of one a C++ host gives it, with no file left
  // behind. The CNAB 240 segment P carries it.
  const std::u16string semCampo = u"A remessa CNAB 400 do Cresol não tem campo para o protesto: o título com "
                                  u"protesto não pode ser enviado nela";
  Host::Titulo p = t1;
  p.DataProtesto = "15/04/2024";
  // The refused title does not stay in the list: the one added right after it is found at index 2,
  // next to the first two.
  EXPECT_EQ(NovoTitulo(p), semCampo);
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  // Setting the date on the component's title goes round the check made when a title is added, so
  // the second check, the one made while generating, is put to the test.
  Titulo(2).SetDataProtesto(EncodeDate(2024, 4, 15));
  opcoes.NomeArqRemessa = "protesto.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(8), semCampo);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "protesto.rem"));
  // The same titles are sent again with only the layout changed, which shows that the refusal
  // belongs to the CNAB 400 record and not to the title.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(8), u"OK");
  EXPECT_EQ(Cortado(teste::LinhasCrLf(dir_ / "protesto.rem")[7], 221, 223), u"105");
}

TEST_F(Cresol, Cnab400ReturnReadThroughTheExports) {
  // The amounts differ from one another, so a value read from a neighbouring column would be
  // noticed. At 319 the five motives of two characters stand side by side: 00, 08, A1, a blank one
  // and 48.
  const std::u16string detalhe = Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"009").Em(25, u"01234")
      .Em(30, u"0012345").Em(37, u"6").Em(38, u"SEU-NUMERO-RET").Em(71, u"00000000002").Em(109, u"03")
      .Em(111, u"180324").Em(117, u"DOC-RET").Em(147, u"100424").Em(153, u"0000000123456").Em(176, u"0000000000250")
      .Em(189, u"0000000000300").Em(215, u"0000000000011").Em(228, u"0000000000022").Em(241, u"0000000000033")
      .Em(254, u"0000000123400").Em(267, u"0000000000044").Em(280, u"0000000000055").Em(296, u"190324")
      .Em(319, u"0008A1  48");
  // The number after the bar is the count of titles read: the header and the trailer add none.
  ASSERT_EQ(LerRetorno(Grava("cresol.ret", {Cabecalho400(u"133"), detalhe, Linha(400).Em(1, u"9")})), u"OK|1");
  const auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[2], u"DOC-RET");
  // Amounts come back with a comma and without closing zeros: 123456 cents give "1234,56", 123400
  // give "1234" and 250 give "2,5".
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1234");
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // The lower-case "rejeitada" comes from Cresol's own CNAB 400 table. The CNAB 240 return, which
  // uses the family's table, spells it "03-Entrada Rejeitada".
  EXPECT_EQ(d[11], u"03-Entrada rejeitada");
  EXPECT_EQ(d[14], u"0,33");
  EXPECT_EQ(d[15], u"19/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& t = Titulo(0);
  // The record has the wallet in three digits, 009, and the title keeps two.
  EXPECT_EQ(t.Carteira(), u"09");
  // The field is taken at its full width of 25, so the blanks at its end stay in the title and a
  // comparison with the bare text would fail.
  EXPECT_EQ(t.SeuNumero(), PadRight(u"SEU-NUMERO-RET", 25));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(300));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(11));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(22));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(44));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(55));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  // A blank motive is skipped; a zero first one of a refusal reads "Sem Motivo".
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"00\r\n08\r\nA1\r\n48\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(),
            u"Sem Motivo\r\n08-Nosso Número Inválido\r\nA1-Rejeição da alteração do número controle do participante\r\n48-CEP Inválido\r\n");
  // Both come from the header, 00042 at column 109 and 200324 at column 95.
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));

  // Another bank's file: the component refuses it first; the layout itself names the bank.
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho400(u"237"), detalhe})),
            u"Arquivo de retorno de banco diferente do Cedente");
  // The layout puts the name set here straight in front of its message, with no space between
  // them. The list is handed over in memory, so no file of this name has to be opened, and the
  // component's earlier check of the bank is passed by.
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList outro;
  outro.Add(Cabecalho400(u"237"));
  outro.Add(detalhe);
  EXPECT_EQ(Erro([&] { Layout().LerRetorno400(outro); }), u"outro.retnão é um arquivo de retorno do Cresol");
  // Right bank, wrong company: the 9999 in the header is compared with the beneficiary's 4567
  // before the detail counts.
  EXPECT_EQ(LerRetorno(Grava("empresa.ret", {Cabecalho400(u"133", u"00000000000000009999"), detalhe})),
            u"Código da Empresa do arquivo inválido");
}

// The confirmations of the bank's CNAB 400 return past C044's first codes (its manual's 55 to 60),
// each the kind of the instruction it confirms, in either direction; 00 "Ocorrência Desconhecida"
// names no kind. The CNAB 240 return, of which no manual is kept, has none of them.
TEST(CresolTabelas, Cnab400ConfirmationsOfItsOwnTable) {
  teste_sicredi::CenarioSicredi c;
  c.boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoCresol);
  TZuvoBancoClass& b = c.boleto.Banco().BancoClass();
  const struct {
    int codigo;
    TZuvoTipoOcorrencia tipo;
  } linhas[] = {
      {55, toRetornoConfirmacaoPedidoDispensaMulta},
      {56, toRetornoConfirmacaoPedidoCobrancaMulta},
      {57, toRetornoRecebimentoInstrucaoAlterarJuros},
      {58, toRetornoAlterarDataDesconto},
      {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
      {60, toRetornoRecebimentoInstrucaoDispensarJuros},
      {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
  };
  // The order of the two halves matters only for the setting: the first loop must run with CNAB
  // 400 and the second with CNAB 240, on the same layout object.
  c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  for (const auto& l : linhas) {
    EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
  }
  // Code 0 has words in this table but no kind of its own, so a host that wants the text has to
  // ask by code; asked by kind, it could not tell 0 from other codes that fall to the same kind.
  EXPECT_EQ(b.CodOcorrenciaToTipo(0), toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.DescricaoDoCodigo(0), u"00-Ocorrência Desconhecida");
  // The reverse of the confirmations: 73 is missing from Cresol's CNAB 400 table and is known in
  // CNAB 240 through the rows common to the family, as the end of the test shows.
  EXPECT_EQ(b.CodOcorrenciaToTipo(73), toRetornoOutrasOcorrencias);
  c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  for (const auto& l : linhas) {
    // Code 48 is left out because the family's CNAB 240 table has it too, with the same kind.
    if (l.codigo != 48) {
      EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), toRetornoOutrasOcorrencias) << l.codigo;
    }
  }
  EXPECT_EQ(b.DescricaoDoCodigo(0), u"");
  EXPECT_EQ(b.CodOcorrenciaToTipo(73), toRetornoConfirmacaoRecebPedidoNegativacao);
}

TEST_F(Cresol, Cnab240RemittanceSegmentsAndCounters) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "cresol240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t1;
  t1.Vencimento = "10/04/2024";
  t1.DataMoraJuros = t1.DataMulta = "11/04/2024";
  // A zero number means the title has none yet. In segment P the positions of the number and of
  // its digit are then zeros: the family's rule would give 3 for wallet 09 and eleven zeros (63,
  // remainder 8), but no digit is worked out.
  t1.NossoNumero = "0";
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  Host::Titulo t2;
  t2.NossoNumero = "2";
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = "11/04/2024";
  t2.EspecieDoc = "DMI";
  t2.ValorDocumento = 2000000;
  t2.ValorMoraJuros = 1500;
  t2.PercentualMulta = 20000;
  t2.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t2), u"OK");
  // Given in days, without a date, and written as calendar days: the 105 at column 221 of the
  // second segment P. The first title has no protest and shows code 3 with 00 days.
  Titulo(1).SetDiasDeProtesto(5);
  Titulo(1).SetSeuNumero(u"SEU-2");

  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "cresol240.rem");
  // Two headers, segments P and Q of the first title, P, Q and R of the second, and two trailers.
  // The first title has no fine and no further discount, so it gets no segment R.
  ASSERT_EQ(l.size(), 9u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);
  // Builds the seventeen columns that the segments share: bank, batch 0001, record type 3,
  // sequence, letter and movement 01. It gives back a record by value, so each expectation can go
  // on adding its own fields.
  auto abre = [](const char16_t* seq, const char16_t* letra) {
    Registro r;
    r(1, 3, u"133")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, u"01");
    return r;
  };
  // Without interest, the code at 118, the date and the value are zeros, although the host gave a
  // date for it; the same goes for the discount from column 142.
  EXPECT_EQ(l[2], abre(u"00001", u"P")(18, 22, u"01234")(23, 23, u"0")(24, 35, u"000000012345")(36, 36, u"6")
                      .Brancos(37, 37)(38, 45, u"00000000")(46, 57, u"000000000000")(58, 58, u"0")(59, 59, u"0")(
                      60, 60, u"0")(61, 61, u"2")(62, 62, u"2").A(63, 77, u"NF-1")(78, 85, u"10042024")(
                      86, 100, u"000000000010000")(101, 105, u"00000").Brancos(106, 106)(107, 108, u"02")(
                      109, 109, u"N")(110, 117, u"01032024")(118, 118, u"0")(119, 126, u"00000000").Zeros(127, 141)(
                      142, 142, u"0")(143, 150, u"00000000").Zeros(151, 165).Zeros(166, 180).Zeros(181, 195)
                      .Brancos(196, 220)(221, 221, u"3")(222, 223, u"00")(224, 224, u"0").Brancos(225, 227)(
                      228, 229, u"09")(230, 240, u"00000000000").Texto());
  // CNAB 240 segments keep the letter case of the data.
  EXPECT_EQ(l[3], abre(u"00002", u"Q")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A 10 ").A(114, 128, u"Centro")(129, 136, u"01310100").A(137, 151, u"Sao Paulo")(
                      152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 209)(210, 212, u"000")
                      .Brancos(213, 240).Texto());
  // The sequence counts segments in the batch and does not start again with the second title,
  // whose first segment is therefore 00003.
  EXPECT_EQ(Cortado(l[4], 9, 17), u"00003P 01");
  EXPECT_EQ(Cortado(l[4], 46, 58), u"00000000002P0");
  // In order: kind of document 02, acceptance N, issue date 1 March, interest code 1, its date 11
  // April and 15 cents a day, from the 1500 ten-thousandths given by the host.
  EXPECT_EQ(Cortado(l[4], 107, 141), u"02N01032024111042024000000000000015");
  EXPECT_EQ(Cortado(l[4], 196, 224), PadRight(u"SEU-2", 25) + u"1050");
  EXPECT_EQ(Cortado(l[5], 9, 14), u"00004Q");
  // Columns 18 to 65 are the second and third discounts, both empty here. The fine follows with
  // code 2 for a percentage, its date and 200, which is two percent with two decimals.
  EXPECT_EQ(l[6], abre(u"00005", u"R")(18, 18, u"0")(19, 26, u"00000000").Zeros(27, 41)(42, 42, u"0")(
                      43, 50, u"00000000").Zeros(51, 65)(66, 66, u"2")(67, 74, u"11042024")(
                      75, 89, u"000000000000200").Brancos(90, 199).Zeros(200, 215).Brancos(216, 216).Zeros(217, 228)
                      .Brancos(229, 230)(231, 231, u"0").Brancos(232, 240).Texto());
  // The batch trailer counts the five segments, its header and itself.
  EXPECT_EQ(Cortado(l[7], 18, 23), u"000007");
}

// Each value goes with the code of its kind (FEBRABAN's C018, C021, C026, G073): a monthly rate,
// discounts given without their kind (fixed amounts up to their dates), a protest in business
// days; a segment R without a fine says none. The write-off has no place in the layout's segment P.
TEST_F(Cresol, Cnab240WritesEachValueWithTheCodeOfItsKind) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "tipos240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo h;
  h.NossoNumero = "2";
  h.Vencimento = "10/04/2024";
  h.ValorDocumento = 15000000;
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // The host's title has no fields set here for these kinds, so they go straight to the
  // component's title. The reference stays good because no other title is added in this test.
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(200));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  t.SetValorDesconto2(Currency::FromCents(250));
  t.SetDataDesconto2(EncodeDate(2024, 4, 7));
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(5);

  ASSERT_EQ(GerarRemessa(4), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "tipos240.rem");
  // Two headers, segments P, Q and R, and two trailers. The segment R is there for the second
  // discount, although the title has no fine.
  ASSERT_EQ(l.size(), 7u);
  // Interest first: code 2 for a monthly rate, 11 April and 200 for two percent. Then the
  // discount: code 1, 5 April and 5.43. An amount of interest with a rate's code, or the reverse,
  // would make the bank charge something else.
  EXPECT_EQ(Cortado(l[2], 118, 165), u"2" u"11042024" u"000000000000200" u"1" u"05042024" u"000000000000543");
  EXPECT_EQ(Cortado(l[2], 221, 227), u"205" u"0   ");
  EXPECT_EQ(Cortado(l[4], 14, 14), u"R");
  // Three groups of code, date and value, 24 columns each: the second discount of 2.50 up to 7
  // April, the third discount and the fine, both zeros.
  EXPECT_EQ(Cortado(l[4], 18, 89), u"1" u"07042024" u"000000000000250" u"0" u"00000000" + std::u16string(15, u'0') +
                                       u"0" u"00000000" + std::u16string(15, u'0'));

  // Set only now, after the first file was checked, because from here on the title can no longer
  // be sent: the remittance is refused as a whole and leaves no file.
  t.SetDataBaixa(EncodeDate(2024, 5, 27));
  opcoes.NomeArqRemessa = "baixa240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(5),
            u"O Cresol não recebe a data de baixa no arquivo de remessa: o registro do título não tem campo para isso");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "baixa240.rem"));
}

TEST_F(Cresol, Cnab240ReturnReadThroughTheExports) {
  // At 143 the 2 marks a return and the date 20032024 follows it. At 152 come six digits of time
  // and then 000042, the file number expected below.
  const std::u16string cabecalho = Linha(240).Em(1, u"13300000").Em(18, u"211222333000181").Em(33, u"CONVENIO-ARQ")
      .Em(53, u"0123450000000123456").Em(73, u"EMPRESA DO ARQUIVO").Em(103, u"CRESOL").Em(143, u"220032024")
      .Em(152, u"101010000042");
  // The nosso número is read at 38-48, where the wallet's 39-40 also lie: the wallet is not
  // checked here.
  const std::u16string t = Linha(240).Em(1, u"13300013").Em(9, u"00001").Em(14, u"T").Em(16, u"03")
      .Em(18, u"012345000000012345").Em(38, u"00000000002").Em(58, u"4").Em(59, u"DOC-240")
      .Em(74, u"10042024").Em(82, u"000000000123456").Em(97, u"237").Em(106, u"SEU-240")
      .Em(199, u"000000000000250").Em(214, u"0800A1");
  // The segment U completes the title begun by the segment T before it, so the two lines count as
  // one title in "OK|1". Its amounts differ from one another, as in the CNAB 400 test, to show a
  // value read from the wrong fifteen columns.
  const std::u16string u = Linha(240).Em(1, u"13300013").Em(9, u"00002").Em(14, u"U").Em(18, u"000000000000044")
      .Em(33, u"000000000000033").Em(48, u"000000000000022").Em(63, u"000000000000011")
      .Em(78, u"000000000123400").Em(93, u"000000000123300").Em(108, u"000000000000300")
      .Em(123, u"000000000000055").Em(138, u"18032024").Em(146, u"19032024");
  ASSERT_EQ(LerRetorno(Grava("cresol240.ret", {cabecalho, Linha(240).Em(1, u"13300011"), t, u,
                                               Linha(240).Em(1, u"13300015"), Linha(240).Em(1, u"13399999")})),
            u"OK|1");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  const auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[2], u"DOC-240");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1234");
  EXPECT_EQ(d[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(d[12], u"03");
  // The discount of 33 cents comes from column 33 of the segment U, and the credit date in the
  // next field from its column 146; the fee of 2.50 in field 17 comes from column 199 of the
  // segment T.
  EXPECT_EQ(d[14], u"0,33");
  EXPECT_EQ(d[15], u"19/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& x = Titulo(0);
  EXPECT_EQ(x.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // From the 4 at column 58 of the segment T.
  EXPECT_EQ(x.CaracTitulo(), TZuvoCaracTitulo::tcDescontada);
  EXPECT_EQ(x.SeuNumero(), PadRight(u"SEU-240", 25));
  EXPECT_EQ(x.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(x.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(x.ValorMoraJuros(), Currency::FromCents(44));
  EXPECT_EQ(x.ValorDesconto(), Currency::FromCents(33));
  EXPECT_EQ(x.ValorAbatimento(), Currency::FromCents(22));
  EXPECT_EQ(x.ValorIOF(), Currency::FromCents(11));
  EXPECT_EQ(x.ValorRecebido(), Currency::FromCents(123400));
  EXPECT_EQ(x.ValorOutrasDespesas(), Currency::FromCents(300));
  EXPECT_EQ(x.ValorOutrosCreditos(), Currency::FromCents(55));
  // A "00" motive is skipped; the numeric motive table of this family has no rows, so the codes
  // come without text.
  EXPECT_EQ(x.MotivoRejeicaoComando().Text(), u"08\r\nA1\r\n");
  EXPECT_EQ(x.DescricaoMotivoRejeicaoComando().Text(), u"\r\n\r\n");

  EXPECT_EQ(LerRetorno(Grava("outro240.ret", {Linha(240).Em(1, u"23700000").Em(143, u"2"), t})),
            u"Arquivo de retorno de banco diferente do Cedente");
  Boleto().SetNomeArqRetorno(u"outro240.ret");
  TStringList outro;
  outro.Add(Linha(240).Em(1, u"23700000"));
  EXPECT_EQ(Erro([&] { Layout().LerRetorno240(outro); }), u"outro240.retnão é um arquivo de retorno do Cresol");
  // Another beneficiary's document stops the read with the titles left as they were.
  TStringList alheio;
  // The bank is right and the document is not: 11444777000161 in place of the beneficiary's
  // 11222333000181. The check is made on the header, before a segment is read.
  alheio.Add(Linha(240).Em(1, u"13300000").Em(18, u"211444777000161"));
  EXPECT_EQ(Erro([&] { Layout().LerRetorno240(alheio); }),
            u"CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!");
  // Still the one title of the first file, after three refused reads: a failed read neither
  // empties the list nor adds to it.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
}

// --- Uniprime Norte do Paraná -------------------------------------------------------------------

class UniprimeNortePR : public Cooperativa {
 protected:
  // The base reads a return header naming 084, and the ASSERT in Seleciona confirms that it picked
  // this layout.
  UniprimeNortePR() { Seleciona(u"084", TZuvoTipoCobranca::cobUniprimeNortePR); }
};

TEST_F(UniprimeNortePR, BarcodeThroughTheExportsAndProtestRule) {
  Host::Titulo t;
  t.NossoNumero = "1";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"084", 10000, 2024y / April / 10),
            u"1234" u"09" u"00000000001" u"0012345" u"0");
  // The account as printed carries the agency with its digit, 1234-5, and the nosso-número field
  // below has the wallet in front, unlike Cresol's.
  EXPECT_EQ(d[7], u"1234-5/" + Boleto().Cedente().Conta() + u"-6");
  EXPECT_EQ(d[8], u"09/00000000001-1");

  TZuvoTitulo& x = Titulo(0);
  const TDateTime venc = x.Vencimento();
  // Gives four digits: two for the instruction and two for the days. It reads the title again at
  // each call, so the steps below change one thing at a time on the same title, and each starts
  // from what the previous ones left.
  auto campo = [&] { return TZuvoUniprimeNortePR::InstrucaoProtesto(x); };
  x.SetDiasDeProtesto(10);
  x.SetDataProtesto(venc + 10);
  EXPECT_EQ(campo(), u"0110");
  x.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  x.SetDataProtesto(venc + 14);  // 10 April 2024 is a Wednesday: ten working days to the 24th
  EXPECT_EQ(campo(), u"0210");
  // With the protest days at zero and negativation days given, the instruction changes from 02 to
  // 07, and the thirty days follow it.
  x.SetDiasDeProtesto(0);
  x.SetDiasDeNegativacao(30);
  x.SetDataNegativacao(venc + 30);
  EXPECT_EQ(campo(), u"0730");
  // Only the date moves, to three days after the due date, while the days set before are still 30.
  // Three is under the minimum of five, so the field is refused instead of being written.
  x.SetDataNegativacao(venc + 3);
  EXPECT_EQ(Erro(campo), u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias");
  // With neither protest nor negativation days, the field says 03 with no days.
  x.SetDiasDeNegativacao(0);
  EXPECT_EQ(campo(), u"0300");
  // A first instruction given by the host takes the place of the 03 when no days are set: 99 is
  // written as it is, while 6 gives 0000.
  x.SetInstrucao1(u"99");
  EXPECT_EQ(campo(), u"9900");
  x.SetInstrucao1(u"6");
  EXPECT_EQ(campo(), u"0000");
  // Instruction 1 asks for a protest, but with no days and no date there is nothing to count,
  // which is outside 5 to 55, and the call is refused.
  x.SetInstrucao1(u"1");
  x.SetDataProtesto(0);
  EXPECT_EQ(Erro(campo), u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias");
}

TEST_F(UniprimeNortePR, Cnab400RemittanceWholeRecords) {
  opcoes.NomeArqRemessa = "uniprime.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t1;
  t1.NossoNumero = "2";
  t1.Vencimento = "10/04/2024";
  t1.DataMoraJuros = t1.DataMulta = "11/04/2024";
  t1.Mensagem = "Primeira";
  t1.PercentualMulta = 20000;
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  // The complement joins the street and number at 275. This layout has fields of its own for
  // district, city and state from column 335 on, where Cresol puts them together into the address.
  Titulo(0).Sacado().SetComplemento(u"Ap 1");
  // Written as movement 18 at column 109, the code of this kind in the uniprime table; Cresol
  // would write 10 for it.
  Titulo(0).OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtestoBaixa);
  Host::Titulo t2;
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = t2.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t2), u"OK");

  ASSERT_EQ(GerarRemessa(8), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "uniprime.rem");
  // One record more than header, two details and trailer: the title with a message is followed by
  // a record of type 2. The second title has none, so nothing comes between its detail and the
  // trailer.
  ASSERT_EQ(l.size(), 5u);
  // The bank goes out as SISPRIME, the name the layout's refusal messages use too, with MX in
  // front of the file number.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000004567")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"084").A(80, 94, u"SISPRIME")(95, 100, u"150324")
                      .Brancos(101, 108)(109, 110, u"MX")(111, 117, u"0000008").Brancos(118, 394)(395, 400, u"000001")
                      .Texto());
  // The 0300 at column 157 is what InstrucaoProtesto gives for a title with neither protest nor
  // negativation. The wallet, number and digit P are those of number 2 in the family's rule.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").Brancos(38, 62)(63, 65, u"084")(66, 66, u"2")(67, 70, u"0200")(
                      71, 81, u"00000000002")(82, 82, u"P").Brancos(83, 92)(93, 93, u"2").Brancos(94, 108)(
                      109, 110, u"18").A(111, 120, u"NF-1")(121, 126, u"100424")(127, 139, u"0000000010000")
                      .Brancos(140, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0300")
                      .Zeros(161, 173)(174, 179, u"050324").Zeros(180, 192).Brancos(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                      .A(275, 314, u"RUA A 10 AP 1").Brancos(315, 326)(327, 334, u"01310100").A(335, 354, u"CENTRO")
                      .A(355, 392, u"SAO PAULO")(393, 394, u"SP")(395, 400, u"000002").Texto());
  // Four message lines of 80 columns each; only the first is filled, in capitals. The record has a
  // sequence number of its own, so the next detail is 4 and the trailer 5.
  EXPECT_EQ(l[2], Registro()(1, 1, u"2").A(2, 81, u"PRIMEIRA").Brancos(82, 161).Brancos(162, 241).Brancos(242, 321)
                      .Brancos(322, 394)(395, 400, u"000003").Texto());
  EXPECT_EQ(Cortado(l[3], 395, 400), u"000004");
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
}

TEST_F(UniprimeNortePR, ReturnMotivesAndRefusal) {
  // The occurrence 28 at column 109 decides which table the motives 13 and 85 at 319 are looked up
  // in; the two blanks after them add no motive.
  const std::u16string detalhe = Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"009").Em(26, u"1234")
      .Em(30, u"0012345").Em(37, u"6").Em(71, u"00000000001").Em(109, u"28").Em(153, u"0000000010000")
      .Em(319, u"1385  ");
  ASSERT_EQ(LerRetorno(Grava("uni.ret", {Cabecalho400(u"084"), detalhe})), u"OK|1");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoDebitoTarifas);
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"13\r\n85\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"13-Tarifa titulo pago no banco cedente\r\n85-Sem uso\r\n");

  TZuvoBancoClass& b = Layout();
  // Codes are numbers here, unlike the text table of Cresol SC/RS. The same number is listed under
  // more than one kind where the answer depends on it: 42 is a wrong write-off code for a refused
  // write-off and an unmade sharing for a settlement. Under the refused entry, some texts come
  // without their code in front, as for 7, 13, 45 and 75.
  const struct {
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } casos[] = {
      {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},
      {toRetornoBaixaRejeitada, 70, u"70-Transferencia para desconto nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, 77, u"77 - Outros Motivos"},
      {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
      {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido"},
      {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Bradesco Expresso"},
      {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {toRetornoRegistroConfirmado, 27, u"27-Valor/taxa de juros mora inválido"},
      {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido"},
      {toRetornoRegistroRecusado, 7, u"Agencia\\Conta\\Digito invalido"},
      {toRetornoRegistroRecusado, 13, u"Idetificacao da emissao do boleto invalida"},
      {toRetornoRegistroRecusado, 45, u"Nome do pagador nao informado"},
      {toRetornoRegistroRecusado, 75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com Pagamento Vinculado."},
      {toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},
      {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},
      {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},
      {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP invalido"},
      {toRetornoTituloEmSer, 1, u"01 - Outros Motivos"},
  };
  // The code is added to the failure because several of the expected texts do not show it.
  for (const auto& c : casos) EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), c.texto) << c.codigo;

  // Sets the name the refusal message opens with, since the list below is given to the layout
  // without a file. The header names 133, a valid bank of the same family, which must still be
  // refused.
  Boleto().SetNomeArqRetorno(u"x.ret");
  TStringList outro;
  outro.Add(Cabecalho400(u"133"));
  outro.Add(detalhe);
  EXPECT_EQ(Erro([&] { Layout().LerRetorno400(outro); }), u"x.retnão é um arquivo de retorno do SISPRIME");
}

// --- Money Plus --------------------------------------------------------------------------------

class MoneyPlus : public Cooperativa {
 protected:
  // Return header and expected layout for 274. From then on the beneficiary is the same as for the
  // other two banks, so their free fields can be compared directly.
  MoneyPlus() { Seleciona(u"274", TZuvoTipoCobranca::cobMoneyPlus); }
};

TEST_F(MoneyPlus, DigitBarcodeDetailAndMotives) {
  Host::Titulo t;
  t.NossoNumero = "2";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.Mensagem = "Mensagem um";
  // 100000 ten-thousandths are 10. Once the fine is marked as a fixed value, this is 10.00 in
  // money and no longer ten percent.
  t.PercentualMulta = 100000;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Titulo(0).SetMultaValorFixo(true);
  // Doubles the title's default 100.00, which matters for the fine: the record has room for a rate
  // only, so 10.00 on 200.00 goes out as 0500, five percent, at column 67. On 100.00 the rate
  // would be 1000, the same digits as the amount, and a missing conversion would not be noticed.
  Titulo(0).SetValorDocumento(Currency::FromCents(20000));
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // The amount checked is the 200.00 set just above, so the fields are worked out from the title
  // as it stands when they are asked for.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"274", 20000, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  EXPECT_EQ(d[8], u"09/00000000002-P");

  opcoes.NomeArqRemessa = "money.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "money.rem");
  // Header, detail and trailer: the message goes inside the detail, at 335 to 394, and makes no
  // record of its own as it does for Uniprime Norte do Paraná.
  ASSERT_EQ(l.size(), 3u);
  // Several fields that are blank in the other two layouts are zeros here, such as 2 to 20, 83 to
  // 92 and 140 to 147, which is why the whole record is compared and not only the filled columns.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1").Zeros(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").Brancos(38, 52).Brancos(53, 62)(63, 65, u"000")(66, 66, u"2")(
                      67, 70, u"0500")(71, 81, u"00000000002")(82, 82, u"P").Zeros(83, 92)(93, 93, u"2")
                      .Brancos(94, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"01").A(111, 120, u"NF-1")(
                      121, 126, u"100424")(127, 139, u"0000000020000").Zeros(140, 147)(148, 149, u"01")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(174, 179, u"050324")
                      .Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10 ").Brancos(315, 326)(
                      327, 334, u"01310100").A(335, 394, u"MENSAGEM UM")(395, 400, u"000002").Texto());

  TZuvoBancoClass& b = Layout();
  // These motives are ones where the bank differs from Uniprime Norte do Paraná under the same
  // kind and code: 13 names Bradesco, 27 of a confirmed entry has no text, and 45 of a refused one
  // speaks of the beneficiary and not of the payer. Sharing one table between the two layouts
  // would break one of the tests.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 13), u"13-Tarifa titulo pago no Bradesco");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 27), u"27 - Outros Motivos");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 76),
            u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as "
            u"empresas cadastradas nessa condição");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 45), u"Nome cedente nao informado");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 13), u"Idetificacao da emissao do boleto invalida");
  // The movement code follows the family set on the boleto: cancelling a protest with write-off is
  // 10 in CNAB 240 and 18 in CNAB 400. The layout reference taken above stays in use through both
  // changes.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), u"10");
  EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaNegativacaoSemProtesto), u"45");
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), u"18");
  // A kind without a code in the family is refused, never sent as a registration.
  try {
    b.TipoOcorrenciaToCodRemessa(toRemessaNegativacaoSemProtesto);
    ADD_FAILURE() << "toRemessaNegativacaoSemProtesto escrita no CNAB 400";
  } catch (const Exception& e) {
    // Searching from position 0 and expecting 0 tests that the message begins with this text; what
    // comes after it is left open. The whole message is printed if the beginning differs.
    EXPECT_EQ(ToUtf8(e.Message()).rfind("O MONEYPLUS não recebe a instrução toRemessaNegativacaoSemProtesto no "
                                        "arquivo de remessa CNAB 400",
                                        0),
              0u)
        << ToUtf8(e.Message());
  }
}

}  // namespace
}  // namespace tavro::teste_cooperativas

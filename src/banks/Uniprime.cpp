/*
 * Writes Uniprime's CNAB 400 remittance, builds the parts of its barcode and printed number, and
 * reads its CNAB 400 and CNAB 240 returns. Much of the layout is Bradesco's, so shared helpers do
 * the common work and the code here supplies the columns, limits and code tables that differ.
 * Beneficiary, titles and chosen layout live on the boleto component, which the readers fill and
 * the writers consult. In a remittance the header has to be added first, because each title's
 * records are numbered from the lines already in the list. The chosen layout also decides which
 * occurrence table answers a code.
 */
#include "banks/Uniprime.h"

#include "banks/BancoBradesco.h"
#include "banks/BancoBradescoSICOOB.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// Read in both directions, from code to kind for a return and from kind to code for a description.
// Here 24 is an entry rejected for its CEP and 34 a title withdrawn from the registry office; in
// the CNAB 240 table 24 is that withdrawal, so rows cannot be copied from one to the other.
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

// Has a row for each code of kRetorno400. A code added there needs its text here as well, with the
// same number at the start.
constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {10, u"10-Baixado Conforme Instruções da Agência"},
    {11, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Titulo Pago em Cheque - Vinculado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {18, u"18-Acerto de Depositária"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Titulo com Pagamento Cancelado"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, u"35-Desagendamento do débito automático"},
    {40, u"40-Estorno de Pagamento"},
    {55, u"55-Sustado Judicial"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
    {73, u"73-Confirmação Recebimento Pedido de Negativação"},
    {74, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

// Code 20 reads as the protest cancelled, like 46, which is the code that kind answers: the row
// of 46 comes first. 48 confirms the instruction: the remittance's kind of it, which the table
// gave, would make the return a remittance's instruction.
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
};

// Covers the codes of kRetorno240 except 20, whose kind answers 46 and so takes the text of 46.
constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {11, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Franco de Pagamento"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, u"35-Desagendamento do débito automático"},
    {36, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, u"44-Título Pago com Cheque Devolvido"},
    {45, u"45-Título Pago com Cheque Compensado"},
    {46, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, u"49-Alteração de Contrato de Cobrança"},
    {50, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {73, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// The slots go by position: kinds of CNAB 240, of CNAB 400 and shared, then the descriptions in
// the same order. The slots of one half hold the same type of row, so swapped families would still
// compile and answer with the other family's meaning. The shared slots are empty because the
// families disagree on several codes.
constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// The instruction codes of a remittance read back, the same in both families.
constexpr CodigoTipo kRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

// The instruction codes the CNAB 400 writer puts in a detail: not the list above (no 22, 68 or
// 69, and a change of value that does not read back). No manual of Uniprime is kept: the layout's
// Part's table, whose other kinds it wrote as "01" and now refuses.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaAlterarValorTitulo, u"20"},
    {toRemessaTransferenciaCarteira, u"23"},
    {toRemessaDevTransferenciaCarteira, u"24"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The layout writes no CNAB 240 file.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, u"01"}};

// The codes have two digits because the detail record gives them columns 148-149. The numbering
// jumps from 05 to 10.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"},
    {u"LC", u"10"}, {u"ND", u"11"}, {u"DS", u"12"}, {u"Outros", u"99"},
};

// 157-160: Bradesco's protest field, which writes the protest date the title carries. A title whose
// instruction asks no protest (a write-off, a withdrawal of the protest) goes without it, so that
// the record never asks the protest beside the instruction that forbids it.
std::u16string Protesto(TZuvoTitulo& t, const std::u16string& instrucao) {
  // Covers a title whose protest date is later than its due date although the count of days to
  // send is 0. Instruction "02" then writes "0000", and "31" writes "9999", which with that
  // instruction cancels the automatic protest.
  if (DiasProtestoRemessa(t) == 0 && t.DataProtesto() > t.Vencimento()) return instrucao == u"31" ? u"9999" : u"0000";
  // Bradesco's rule decides the rest: a title with days of protest to send, or one without a
  // protest date after its due date.
  return bradesco400::Protesto(t, instrucao);
}

// A check digit of two characters would push every later column of both detail records.
std::u16string DigitoConta(const TZuvoCedente& c) {
  // More than one character is refused, so "12" raises the error while "X" passes. An empty digit
  // passes too and is returned empty.
  if (c.ContaDigito().size() > 1)
    throw Exception(ZuvoStr(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido: o Uniprime aceita um caractere",
                                   {c.ContaDigito()})));
  return c.ContaDigito();
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoUniprime::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

// Sets the bank's identity and the field widths that the rest of the class and its base work with.
// The widths follow the columns of the CNAB 400 detail, so a change here has to be checked against
// the positions written there.
TZuvoUniprime::TZuvoUniprime(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  // Written in the remittance header at 77-79 and compared with the first three columns of a CNAB
  // 240 return, so it also decides which return files are accepted.
  fpNumero = 99;
  // Held as 10: the bank's check digit is X.
  fpDigito = 10;
  fpNome = u"Uniprime";
  // The width of the number's field, 71-81 in the detail, without the check digit, which has
  // column 82 to itself.
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  // Seven digits fill columns 30-36 exactly; the account's check digit goes separately at 37.
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  // The wallet is sent as a number in the detail, at 22-24, so letters would have no place there.
  fpCarteiraSoDigitos = true;
}

// Picks the occurrence table for the three lookups further down. The component's layout must match
// the file being read: with the wrong one, a CNAB 240 return's 24, withdrawn from the registry
// office, would read as an entry rejected for its CEP.
bool TZuvoUniprime::CNAB240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoUniprime::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The wallet is joined in front of the number before the digit is worked out, so the digit
  // belongs to the pair. Changing a title's wallet means calculating it again.
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

std::u16string TZuvoUniprime::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The number goes in without its check digit, unlike the printed form below.
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero());
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoUniprime::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Wallet 09 and number 00000000123 print as 09/00000000123-D, where D is the digit calculated
  // from both. It is worked out on each call, so it follows a change of wallet or number.
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoUniprime::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  // The header is record 1, and its sequence at 395-400 is fixed text for that reason. It has to
  // be the first line of the list, or the numbers of the titles' records would not follow from it.
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NCodigo(27, 46, c.CodigoCedente(), u"Código do cedente")
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero, u"Número do banco")
      .A(80, 94, u"UNIPRIME")
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 108)
      .L(109, 110, u"MX")
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  // Capitals are applied to the finished record, so names typed in lower case need no treatment
  // field by field. The record is moved from and must not be used after this line.
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// Gives the number and its digit as the file carries them. Both records of a title take their pair
// from here, so they cannot disagree.
TZuvoUniprime::NossoNumeroRemessa TZuvoUniprime::NossoNumeroArquivo(TZuvoTitulo& ZuvoTitulo) {
  // For a bank-issued title, an empty number, "0" and "000" all count as not numbered and give
  // eleven zeros with digit 0. A bank-issued title that already has a number keeps it and gets its
  // calculated digit.
  const std::u16string& nossoNumero = ZuvoTitulo.NossoNumero();
  // The bank numbers the titles it issues itself: it gets zeros.
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite &&
      StrToInt64Def(PadLeft(OnlyNumber(nossoNumero), 11, u'0'), 0) == 0)
    return {u"00000000000", u"0"};
  // Reached when the beneficiary issues the title and has given no number. Without this exit the
  // digit would be calculated from the wallet alone and would look like that of a real number.
  if (nossoNumero.empty()) return {nossoNumero, u"0"};
  return {nossoNumero, CalcularDigitoVerificador(ZuvoTitulo)};
}

// Builds the optional record that carries the title's messages. An empty result means there is
// nothing to add, and the caller has to test for it before touching the list.
std::u16string TZuvoUniprime::DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, const NossoNumeroRemessa& NossoNumero,
                                                 int Sequencia) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  // The shared helper makes the record and runs this function for the columns from 322 on, where
  // the layout differs. It captures local names by reference, so it is valid only while this call
  // lasts.
  return bradesco::RegistroMensagens400(t, Sequencia, [&](TRegistro& r) {
    // Bradesco's second and third discounts, which this layout does not send: numeric fields, zeros.
    r.Zeros(322, 359)
        .Brancos(360, 366)
        .N(367, 369, NumeroDaCarteira(t), u"Carteira")
        .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
        .NAgenciaConta(375, 381, c.Conta(), u"Conta")
        .A(382, 382, DigitoConta(c))
        .A(383, 393, NossoNumero.campo)
        .A(394, 394, NossoNumero.digito);
  });
}

// Checks the title, converts its charges to the units the record can hold, then adds the detail
// and, if there are messages, a second record. The checks come before the first line is added, so
// a title they refuse puts nothing in the file.
void TZuvoUniprime::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // The detail has room for one discount, its date at 174-179 and its amount at 180-192, hence the
  // limit of 1.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // The record carries an amount of interest a day but has no column for the date it starts. A
  // title with another starting day would lose that condition on the way to the bank. The same
  // holds for the fine in the next check.
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  ExigeMultaDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  // Worked out once and passed on to the message record, which repeats the number and digit at
  // 383-394.
  const NossoNumeroRemessa nossoNumero = NossoNumeroArquivo(t);
  // Needed before the record is built, since it goes to 109-110 and also decides what the protest
  // field at 157-160 may say.
  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  // A fixed fine is sent as its percentage of the value, where that rate gives the same amount
  // back: the field holds only a percentage.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // The flags mark data this detail gives no column to, such as a guarantor: columns 335-394 hold
  // the message instead. A title that brings such data is refused, so that it is not sent with
  // part of its terms missing.
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});
  // Bradesco's record takes interest as an amount a day, the discount as an amount up to its date
  // and the protest's days as calendar days: another kind goes as what it comes to, or is refused
  // naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  // The 1 chooses the first discount and the 2 is the number of decimals, so a discount of 12.50
  // goes as the digits 1250 in 180-192.
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // The field takes a count of days with nothing to say whether they are calendar or business
  // days. The title's kind of days therefore has to be checked here.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome, u"protesto em dias corridos");
  // A date before 2000 counts as no date: 15/03/1999 becomes 0, while 01/01/2000 is kept. The
  // field has a two-digit year, so an old or unset date written as it stands could pass for a real
  // one.
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  const std::u16string mensagem = t.Mensagem().Text().empty() ? std::u16string() : t.Mensagem()[0];
  // With only the header in the list the first detail is 2 and its message record, if it has one,
  // is 3; the next title then starts at 4. The count has to be taken before this title's own lines
  // are added.
  const int sequencia = aRemessa.Count() + 1;

  // Positions start at 1, include both ends and follow one another without a gap up to 400. When a
  // field changes width, its neighbours must change with it or the bank reads shifted columns.
  TRegistro r(400);
  // Column 66 says whether a fine follows: with 2% it holds "2" and 67-70 hold 0200, and without a
  // fine it holds "0". Column 93 is "2" when the beneficiary sends the boleto and "1" otherwise.
  // The discount at 83-92 is an amount per day of early payment, separate from the dated one at
  // 180-192.
  r.L(1, 1, u"1")
      .Brancos(2, 20)
      .L(21, 21, u"0")
      .N(22, 24, NumeroDaCarteira(t), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta")
      .A(37, 37, DigitoConta(c))
      .A(38, 62, t.SeuNumero())
      .L(63, 65, u"000")
      .L(66, 66, multa > 0 ? u"2" : u"0")
      .N(67, 70, multa, u"Percentual de multa")
      .A(71, 81, nossoNumero.campo)
      .A(82, 82, nossoNumero.digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia de antecipação")
      .L(93, 93, t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u"2" : u"1")
      .Brancos(94, 105)
      .L(106, 106, u"2")
      .Brancos(107, 108)
      .A(109, 110, instrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Zeros(140, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .A(157, 160, Protesto(t, instrucao))
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, bradesco400::TipoPessoa(s.Pessoa(), u"99"))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, bradesco400::EnderecoSacado(s))
      .Brancos(315, 326)
      .N(327, 334, bradesco::CEPSacado(s))
      .A(335, 394, mensagem)
      .N(395, 400, sequencia, u"Sequência do registro");

  // The detail goes in before its message record, in the order of their sequence numbers.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = DoMontaInstrucoes1(t, nossoNumero, sequencia + 1);
  // A title without messages adds one line instead of two. The numbering keeps no hole, because
  // the next title counts the lines again.
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));
}

std::u16string TZuvoUniprime::GerarRegistroHeader240(int) {
  // Refuses at the header, the first record of a file, so that no CNAB 240 remittance gets
  // started. Returns in that layout are still read, by LerRetorno240.
  throw Exception(ZuvoStr(u"Remessa CNAB 240 não disponível para o Uniprime: use CNAB 400"));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoUniprime::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // The header is handled before the details, which are read as belonging to the file it
  // describes.
  LerCabecalhoRetorno400(ARetorno);
  // Dates of a previous file would otherwise stay on the component: zeros read as no date.
  TZuvoBoleto& boleto = ZuvoBoleto();
  boleto.SetDataArquivo(LerData(ARetorno[0], 95, 100, u"ddmmyy", 0));
  boleto.SetDataCreditoLanc(LerData(ARetorno[0], 380, 385, u"ddmmyy"));

  // The shared reader goes through the details and calls this function for each title's
  // layout-specific columns. Wallet and number are taken from where the remittance writes them,
  // 22-24 and 71-81, and the check digit at 82 is left out.
  bradesco400::LerDetalhes(*this, ARetorno, [](TZuvoTitulo& t, const std::u16string& linha) {
    t.SetCarteira(LerCampo(linha, 22, 24));
    t.SetNossoNumero(LerCampo(linha, 71, 81));
  });
}

// Reads the file header first, to verify the bank and settle the beneficiary, and then the detail
// segments, which become titles. The order matters: the list of titles is replaced only after the
// header has been accepted.
void TZuvoUniprime::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // Columns that hold no number give -1, which cannot equal the bank's number, so a damaged or
  // foreign header is refused here.
  if (LerInteiro(cabecalho, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"nãoé um arquivo de retorno do " + fpNome));

  const std::u16string documento = DocumentoLimpo(LerCampo(cabecalho, 19, 32));
  const std::u16string convenio = Trim(LerCampo(cabecalho, 33, 52));
  const std::u16string nome = Trim(LerCampo(cabecalho, 73, 102));
  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));

  // Chooses between two ways of working. Either the file's beneficiary is taken over, or the
  // configured one stays and its document must match the file's.
  const bool leCedente = boleto.LeCedenteRetorno();
  // A CPF zero-filled to a CNPJ's width is the same CPF.
  if (!leCedente && !MesmoDocumento(documento, Cedente().CNPJCPF()))
    throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));

  // Changed on a copy and replaced whole: a failing document leaves the beneficiary as it was. The
  // person kind comes first, since it tells whether the document is checked as CPF or CNPJ.
  TZuvoCedente cedente = Cedente();
  // Only "1" means a person; any other content, a blank included, is taken as a company.
  cedente.SetTipoInscricao(LerCampo(cabecalho, 18, 18) == u"1" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  if (leCedente) {
    cedente.SetNomeCedente(nome);
    // May refuse the document, which is why the name set just before it is still only on the copy.
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetConvenio(convenio);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  // Placed after the header checks, so a file of another bank or beneficiary does not erase the
  // titles of an earlier reading.
  boleto.ListadeBoletos().Clear();

  // A segment T opens a title and the segment U after it completes it; segments before the first
  // T have no title. Other segments (PIX, e-mail) are skipped: read as a U they would overwrite
  // the amounts paid with columns of another meaning.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // Column 8 tells the kind of record, and "3" is a detail. Headers and trailers of the batch or
    // the file have another value and carry no title.
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      // Has to come before the reasons are read further down, since their texts depend on the
      // occurrence set here.
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      // 58 is the kind of collection (1 simple, 2 linked...), not the wallet: read as one it
      // would answer wallet "01" and another title's barcode. The return carries no wallet.
      t.SetNossoNumero(LerCampo(linha, 38, 48));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      // Eight zeros mean that the file gives no due date. The title's date is then left alone
      // instead of being set from a value that is not a date.
      if (LerCampo(linha, 74, 81) != u"00000000") t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      // The same reason number can mean different things for different occurrences, so the kind
      // goes along with each code to the lookup.
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      // Five reasons of two digits each, starting at 214, 216, 218, 220 and 222; the last one ends
      // at 223.
      for (int ini = 214; ini <= 222; ini += 2) {
        const std::u16string codigo = LerCampo(linha, ini, ini + 1);
        // A blank pair is an unused place and is skipped, but the search goes on, so a reason
        // after a gap is still read. "00" is not blank and is kept as a reason.
        if (Trim(codigo).empty()) continue;
        // The code and its text are added together, so the same index in the two lists refers to
        // the same reason. A pair that is not a number is kept as it came, and its text is looked
        // up as reason 0.
        t.MotivoRejeicaoComando().Add(codigo);
        t.DescricaoMotivoRejeicaoComando().Add(
            CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
      }
    } else if (segmento == u"U" && titulo != nullptr) {
      // Completes the title opened by the latest T. The pointer stays on that title until another
      // T arrives, so skipped segments between the two do not break the pair.
      LerSegmentoURetorno240(*titulo, linha);
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoUniprime::CodOcorrenciaToTipo(int CodOcorrencia) {
  // The answer depends on the layout as well as the number: 15 is a settlement at the registry
  // office in CNAB 400 and a payment exemption in CNAB 240.
  return kOcorrencias.Tipo(CNAB240(), CodOcorrencia);
}

std::u16string TZuvoUniprime::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // The first row with the kind gives the code. The cancelled protest therefore answers 46 in CNAB
  // 240, where two rows have that kind, and 20 in CNAB 400.
  return kOcorrencias.Codigo(CNAB240(), TipoOcorrencia);
}

std::u16string TZuvoUniprime::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const bool c240 = CNAB240();
  // Goes from the kind to its code and from there to the text. A CNAB 240 return with 20 is thus
  // described by the words of 46, because the kind no longer tells which of the two codes arrived.
  return ZuvoStr(kOcorrencias.Descricao(c240, TipoOcorrencia));
}

std::u16string TZuvoUniprime::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // One table of reasons serves both layouts, so unlike the occurrences these texts do not depend
  // on the component's setting.
  return DescricaoMotivoUniprime(TipoOcorrencia, CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoUniprime::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  // Asks about the family it is given, not the one set on the component, so a caller can query
  // either without changing the configuration.
  if (familia == TZuvoLayoutRemessa::c240) return kSoRegistro;
  return kInstrucoes400;
}

TZuvoTipoOcorrencia TZuvoUniprime::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
  // Code 1 has no row in kRemessa: a registration gets its kind from the fallback below, as does
  // any code the table does not list. A new instruction therefore needs its own row, or it reads
  // back as a registration.
  const CodigoTipo* achado = PorCodigo(kRemessa, CodOcorrencia);
  return achado ? achado->tipo : toRemessaRegistrar;
}

}  // namespace tavro

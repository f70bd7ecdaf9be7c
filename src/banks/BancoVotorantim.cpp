/*
 * Builds the barcode, the printed fields and the CNAB 400 remittance for bank 655, and turns its
 * CNAB 400 return file back into titles; the CNAB 240 calls throw. A remittance starts with the
 * header, and each detail takes its sequence number from the lines already in the list, so the
 * order of calls matters. The detail is checked first and added last, so a refused title leaves
 * the list as it was. The barcode and the printed number share one nine-digit helper, while the
 * remittance sends the number in ten columns. Reading a return replaces the boleto's title list,
 * and the code tables at the top give occurrences and motives their types and texts.
 */
#include "banks/BancoVotorantim.h"

#include "banks/BancoOriginal.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;
using enum TZuvoPessoa;

namespace {

// Read in both directions, by code in CodOcorrenciaToTipo and by type in TipoOcorrenciaToCod. Each
// code and each type stands here once; a type on two rows would make its code ambiguous on the way
// back.
constexpr CodigoTipo kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {12, toRetornoAbatimentoConcedido},
    {14, toRetornoVencimentoAlterado},
    {16, toRetornoInstrucaoRejeitada},
    {18, toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica},
    {19, toRetornoConfInstrucaoProtesto},
    {20, toRetornoConfInstrucaoSustacaoProtesto},
    {21, toRetornoConfInstrucaoNaoProtestar},
    {22, toRetornoConfInstrucaoNaoBaixarAutomaticamente},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoConfAlteracaoDiasBaixaAutomatica},
    {25, toRetornoConfirmacaoCancelamentoBaixaAutomatica},
    {26, toRetornoConfirmacaoAlteracaoValorNominal},
    {27, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {28, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
    {29, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo},
    {32, toRetornoBaixaPorProtesto},
    {33, toRetornoConfirmacaoProtesto},
    {34, toRetornoConfirmacaoSustacao},
    {35, toRetornoProtestoSustadoJudicialmente},
    {47, toRetornoTransferenciaCarteira},
    {48, toRetornoAlteracaoPercentualMinimoMaximo},
    {49, toRetornoAlteracaoPercentualMinimo},
    {50, toRetornoAlteracaoPercentualMaximo},
    {51, toRetornoAlteracaoQuantidadeParcela},
};

// Holds the same codes as kOcorrencias, and each text carries its own number. A row added to one
// table needs its row in the other, or TipoOcorrenciaToDescricao answers an empty string for it.
constexpr CodigoTexto kDescricoes[] = {
    {2, u"02-ENTRADA CONFIRMADA"},
    {3, u"03-ENTRADA REJEITADA"},
    {6, u"06-LIQUIDAÇÃO NORMAL"},
    {7, u"07-LIQUIDAÇÃO PARCIAL"},
    {8, u"08-LIQUIDAÇÃO EM CARTÓRIO"},
    {9, u"09-BAIXA SIMPLES"},
    {12, u"12-ABATIMENTO CONCEDIDO"},
    {14, u"14-VENCIMENTO ALTERADO"},
    {16, u"16-INSTRUÇÕES REJEITADAS"},
    {18, u"18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {19, u"19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
    {20, u"20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
    {21, u"21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
    {22, u"22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
    {23, u"23-PROTESTO ENVIADO A CARTÓRIO"},
    {24, u"24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {25, u"25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
    {26, u"26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
    {27, u"27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
    {28, u"28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
    {29, u"29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
    {32, u"32-BAIXA POR TER SIDO PROTESTADO"},
    {33, u"33-CONFIRMAÇÃO DE PROTESTO"},
    {34, u"34-CONFIRMAÇÃO DE SUSTAÇÃO"},
    {35, u"35-PROTESTO SUSTADO JUDICIALMENTE"},
    {47, u"47-TRANSFERÊNCIA DE CARTEIRA"},
    {48, u"48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
    {49, u"49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"},
    {50, u"50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
    {51, u"51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
};

// Motives of a refused entry (occurrence 03).
constexpr CodigoTexto kMotivosEntrada[] = {
    {1, u"VALOR DO ABATIMENTO INVÁLIDO"},
    {2, u"DATA DE VENCIMENTO INVÁLIDA"},
    {3, u"CONTA CORRENTE INVÁLIDA"},
    {4, u"CARTEIRA INVÁLIDA"},
    {5, u"ESPÉCIE DO TÍTULO INVÁLIDA"},
    {6, u"DATA DE EMISSÃO INVÁLIDA"},
    {7, u"VALOR DE JUROS DE MORA INVÁLIDO"},
    {8, u"DATA DE DESCONTO INVÁLIDA"},
    {9, u"VALOR DO DESCONTO INVÁLIDO"},
    {10, u"VALOR DO IOF INVÁLIDO"},
    {11, u"TIPO DE INSCRIÇÃO DO PAGADOR INVÁLIDO"},
    {12, u"CNPJ/CPF DO PAGADOR INVÁLIDO"},
    {13, u"NOME DO PAGADOR EM BRANCO"},
    {14, u"ENDEREÇO DO PAGADOR EM BRANCO"},
    {15, u"BAIRRO DO PAGADOR EM BRANCO"},
    {16, u"CEP DO PAGADOR INVÁLIDO"},
    {17, u"CIDADE DO PAGADOR EM BRANCO"},
    {18, u"UF DO PAGADOR INVÁLIDA"},
    {19, u"PRAZO DE PROTESTO INVÁLIDO"},
    {20, u"CÓDIGO DE INSTRUÇÃO INVÁLIDO"},
    {21, u"ACEITE INVÁLIDO"},
    {22, u"NÚMERO DO DOCUMENTO EM BRANCO"},
    {23, u"NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
    {24, u"CONVÊNIO INVÁLIDO"},
    {25, u"CNPJ/CPF DO BENEFICIÁRIO INVÁLIDO"},
    {26, u"OCORRÊNCIA INVÁLIDA"},
    {27, u"DATA DE VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {28, u"VALOR DO ABATIMENTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {29, u"VALOR DO DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {30, u"TÍTULO NÃO CADASTRADO"},
    {31, u"TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {32, u"SACADOR/AVALISTA INVÁLIDO"},
    {33, u"CÓDIGO DO BANCO INVÁLIDO"},
    {34, u"TIPO DE REGISTRO INVÁLIDO"},
    {35, u"VALOR NOMINAL DO TITULO EM BRANCO OU INVÁLIDO"},
    {36, u"VALOR DE ABATIMENTO INVÁLIDO"},
    {37, u"VALOR NOMINAL INVÁLIDO"},
    {38, u"DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, u"DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, u"VALOR MINIMO INVÁLIDO"},
    {41, u"VALOR MAXIMO INVÁLIDO"},
    {42, u"VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, u"TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, u"NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, u"TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, u"SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, u"TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, u"RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, u"RECUSADO CARTÓRIO COM CUSTAS"},
    {50, u"CONVÊNIO SEM CÓDIGO DO BOLETO PERSONALIZADO CADASTRADO OU CÓDIGO INFORMADO DIFERENTE DO CADASTRADO"},
    {51, u"PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, u"QUANTIDADE DE PARCELAS INVÁLIDA"},
    {53, u"ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
    {54, u"CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
};

// Motives of a refused instruction (occurrence 16).
constexpr CodigoTexto kMotivosInstrucao[] = {
    {36, u"ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
    {37, u"ALTERAÇÃO DE VALOR: VALOR NOMINAL INVÁLIDO"},
    {38, u"PRORROGAÇÃO: DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, u"ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, u"ALTERAÇÃO DE VALOR MINIMO: VALOR MINIMO INVÁLIDO"},
    {41, u"ALTERAÇÃO DE VALOR MAXIMO: VALOR MAXIMO INVÁLIDO"},
    {42, u"ALTERAÇÃO DE VALOR MINIMO E MAXIMO: VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, u"BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, u"ALTERAÇÃO DE BAIXA AUTOMATICA: NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, u"NÃO PROTESTAR: TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, u"SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, u"NÃO BAIXAR AUTOMATICAMENTE: TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, u"RECUSADO CARTÓRIO: RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, u"RECUSADO CARTÓRIO: RECUSADO CARTÓRIO COM CUSTAS"},
    {51, u"PROTESTO RECUSADO: PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, u"QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
};

// The detail's movement field. No manual of the bank's is kept: its Part's writer is the source.
// 12 to 14 (the minimum and maximum percentages) and 15 (the number of instalments) are left out:
// the record has no field for what they change, and the bank would change it to nothing.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlteracaoValorNominal, u"07"},
    {toRemessaAlterarVencimento, u"08"},
    {toRemessaNaoBaixarAutomaticamente, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaAlterarNumeroDiasProtesto, u"11"},
    {toRemessaAlteracaoPercentualParaMinimo, u"12"},
    {toRemessaAlteracaoPercentualParaMaximo, u"13"},
    {toRemessaAlteracaoPercentualParaMinimoMaximo, u"14"},
    {toRemessaAlteracaoQuantidadeParcela, u"15"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaProtestarUrgente, u"36"},
    {toRemessaRegistrarDireta, u"48"},
};

// The kinds the detail writes; duplicata mercantil, 01, was written for any other, which would
// register another kind than the boleto's.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}, {u"DS", u"08"}, {u"CC", u"31"}};

// The way back from kEspecies. The code is compared as a number, so 08 gives DS; a code outside
// the three, or one that is not a number, is returned as the file had it, which keeps the bank's
// answer visible instead of passing for another kind.
std::u16string EspecieRetorno(const std::u16string& codigo) {
  switch (StrToInt64Def(codigo, -1)) {
    case 1: return u"DM";
    case 8: return u"DS";
    case 31: return u"CC";
    default: return codigo;
  }
}

// The bank's nosso número has 9 digits, held in 10. A tenth significant digit would be dropped
// from the barcode and the printed field, which would then name another title.
std::u16string NossoNumero9(const TZuvoTitulo& t) {
  // No check for letters is made here, only for length and leading zeros.
  const std::u16string& nosso = t.NossoNumero();
  // Only zeros may be cut from the left. 0123456789 has its first significant digit at index 1,
  // which is not below 10 - 9, so it passes as 123456789; 1234567890 has it at index 0 and is
  // refused. A number of zeros alone finds no such digit and passes too.
  if (nosso.size() > 9 && nosso.find_first_not_of(u'0') < nosso.size() - 9)
    throw Exception(Format(u"Nosso número %s inválido para o Banco Votorantim: até 9 dígitos", {nosso}));
  // A shorter number is filled on the left: 123 becomes 000000123.
  return nosso.size() > 9 ? nosso.substr(nosso.size() - 9) : PadLeft(nosso, 9, u'0');
}

// The protest days (the title's own, or those to its protest date) and the two instructions: days
// to protest go with the protest instruction 06, in the first instruction the title leaves free.
// Days that the title's own two instructions leave no room for are refused.
struct Protesto {
  // Both codes are kept as trimmed text, the title's own or the 06 put in a free place, and go to
  // columns 124 to 127.
  std::u16string instrucao1;
  std::u16string instrucao2;
  // Written at 375 to 376 whatever the two instructions turned out to be.
  int64_t dias;
};

// With 5 protest days and no instructions, 06 becomes the first one; with 09 already first, 06
// becomes the second; with 10 and 09 both places are taken and the title is refused. Without the
// refusal the days would go out with no instruction to protest.
Protesto ProtestoDoTitulo(const TZuvoTitulo& t) {
  // None beside an instruction that writes the title off or withdraws its protest.
  Protesto p{Trim(t.Instrucao1()), Trim(t.Instrucao2()), DiasProtestoRemessa(t)};
  // Instructions are two-digit numbers: "6" is 06, blank or "0" none.
  auto codigo = [](const std::u16string& instrucao) { return instrucao.empty() ? 0 : StrToInt64Def(instrucao, -1); };
  // Nothing is added when there are no days, or when the title already carries 06 in either place;
  // a second 06 would only repeat the instruction and could use up the last free place.
  if (p.dias <= 0 || codigo(p.instrucao1) == 6 || codigo(p.instrucao2) == 6) return p;
  // An instruction that is not a number reads as -1, so it counts as a taken place and is never
  // overwritten by 06.
  if (codigo(p.instrucao1) == 0)
    p.instrucao1 = u"06";
  else if (codigo(p.instrucao2) == 0)
    p.instrucao2 = u"06";
  else
    throw Exception(Format(u"Protesto em %d dias sem lugar para a instrução de protesto (06) do Banco Votorantim: o "
                           u"título já tem as instruções %s e %s",
                           {p.dias, p.instrucao1, p.instrucao2}));
  return p;
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoVotorantim::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

// These values are used well beyond this constructor: LerRetorno400 accepts a file only if its
// header carries fpNumero, and fpNome goes into the messages of the refusals.
TZuvoBancoVotorantim::TZuvoBancoVotorantim(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 655;
  fpDigito = 6;
  fpNome = u"Banco Votorantim";
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 10;
  fpTamanhoCarteira = 1;
  fpCarteiraSoDigitos = true;
  // Ten, as wide as columns 63 to 72 in both the remittance and the return detail. The barcode and
  // the printed field take nine of them through NossoNumero9.
  fpTamanhoMaximoNossoNum = 10;
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

// --- Nosso número and barcode -----------------------------------------------------------------------

std::u16string TZuvoBancoVotorantim::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The calculator is a member that outlives this call, so its standard settings are restored
  // before the number goes in; the remainder can be read only after Calcular. The number is taken
  // as the title holds it, not in the nine-digit form.
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  // 11 minus a remainder of 0 or 1 would be 11 or 10, two digits where one is wanted, so these two
  // are fixed as 1 and 0. The others follow the subtraction: 2 gives 9 and 10 gives 1.
  if (resto == 0) return u"1";
  if (resto == 1) return u"0";
  return IntToStr(11 - resto);
}

std::u16string TZuvoBancoVotorantim::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // A longer agreement cut to its first 10 digits would be another beneficiary's.
  const std::u16string convenio = Trim(Cedente().Convenio());
  if (!StrIsNumber(convenio) || convenio.size() > 10)
    throw Exception(Format(u"Convênio %s inválido para o código de barras do Banco Votorantim: até 10 dígitos",
                           {Cedente().Convenio()}));
  // The free field must come to 25 digits: 10 of the agreement, 3 and 1 fixed, 9 of the nosso
  // número and 2 fixed. Agreement 1234567 with number 123 gives 0001234567, 500, 0, 000000123 and
  // 00.
  const std::u16string livre = PadLeft(convenio, 10, u'0') + u"500" + u"0" + NossoNumero9(ZuvoTitulo) + u"00";
  // The 43 digits without the check digit: bank 655 and currency 9, four of the due date factor,
  // ten of the amount and the 25 of the free field. The check digit is worked out over this order,
  // so the parts must be joined before it is asked for.
  const std::u16string corpo = u"6559" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + livre;
  // The check digit goes in as the fifth of the 44 digits, between the currency and the due date
  // factor. Copy counts from 1, and the length asked for the second part is more than what
  // remains, so it takes everything to the end.
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, static_cast<int64_t>(corpo.size()));
}

// --- Printed fields -----------------------------------------------------------------------------------

std::u16string TZuvoBancoVotorantim::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // The same helper as the barcode's, so that print and barcode cannot name different titles; a
  // number too long for one is refused by both.
  return NossoNumero9(ZuvoTitulo);
}

// The text depends on the beneficiary alone, so it is the same for every title. The account's
// digit follows the account directly, with no hyphen between them.
std::u16string TZuvoBancoVotorantim::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return NumeroImpresso(c.Agencia(), u"Agência", 5) + u" / " + NumeroImpresso(c.Conta(), u"Conta", 8) +
         c.ContaDigito();
}

// --- Remittance records -------------------------------------------------------------------------------

void TZuvoBancoVotorantim::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  // The sequence 000001 is fixed, so this has to be the first line of the file; the details count
  // on from it. The remittance number has three columns, 392 to 394, which hold up to 999. The
  // agreement is not in this record: each detail carries it at 20 to 29.
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Brancos(27, 46)
      .A(47, 76, Cedente().NomeCedente())
      .L(77, 79, u"655")
      .A(80, 99, u"BANCO VOTORANTIM S/A")
      .Data(100, 105, Date(), u"ddmmyy")
      .Brancos(106, 389)
      .L(390, 391, u"CL")
      .N(392, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  // The whole line goes to upper case at once, since the beneficiary's name comes as the user
  // typed it.
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// The order is checks, then the values that can themselves be refused, then the record, and the
// line is added only at the end. Keep it so: an exception at any step then leaves aRemessa without
// a half-made or unwanted line, and the next title's sequence number stays right.
void TZuvoBancoVotorantim::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // The codes whose datum the record cannot carry never reach it, whoever calls.
  ValidarDadosInstrucao(ZuvoTitulo, TZuvoLayoutRemessa::c400);
  // The record has room for a single discount, its date at 151 to 156 and its amount at 157 to
  // 169, hence the limit of 1.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // The interest at 138 to 150 is a bare amount with no start date beside it, so the record cannot
  // say when another start was agreed.
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& sacado = ZuvoTitulo.Sacado();
  // The bank's record has no place for a fine: sent without it, the payer would be charged none.
  if (ZuvoTitulo.PercentualMulta() > 0)
    throw EEncargoRecusado(ZuvoStr(u"O Banco Votorantim não recebe multa no arquivo de remessa: envie o título sem multa ou "
                            u"combine a multa com o banco"));
  // Each flag stands for something this record has no column for. The instructions, for one, have
  // two places, 124 to 125 and 126 to 127, so a third would be lost.
  RecusaSemCampos(ZuvoTitulo, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The guarantor's name has its field; its document has none. The document number takes the
  // place of the host's own number.
  if (!Trim(sacado.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // Columns 38 to 62 take the document number, and the return gives the same kind of field back as
  // SeuNumero. A blank own number, or one equal to the document number once trimmed, loses nothing
  // and passes; a different one could not be sent and is refused.
  if (!Trim(ZuvoTitulo.SeuNumero()).empty() && Trim(ZuvoTitulo.SeuNumero()) != Trim(ZuvoTitulo.NumeroDocumento()))
    RecusaSemCampo(fpNome, u"o seu número ao lado do número do documento");
  const Protesto protesto = ProtestoDoTitulo(ZuvoTitulo);
  // Interest only as an amount a day, the discount only as an amount up to its date, the protest in
  // calendar days. The record has no field for a message: its lines are the boleto's only.
  const JurosRegistro juros = JurosRemessa(ZuvoTitulo, {UnidadeJuros::ValorDia}, 2, fpNome);
  // Interest and discount arrive here already as digits, which is why the record writes them with
  // N, while the amounts taken straight from the title go through Valor.
  const DescontoRegistro desconto =
      DescontoRemessa(ZuvoTitulo, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  ExigeProtestoEmDiasCorridos(ZuvoTitulo, fpNome);
  std::u16string tipoSacado;
  // A payer that is neither a person nor a company is sent as 03. The beneficiary's kind is
  // decided differently in the record: whatever is not pFisica goes as 02.
  switch (sacado.Pessoa()) {
    case pFisica: tipoSacado = u"01"; break;
    case pJuridica: tipoSacado = u"02"; break;
    default: tipoSacado = u"03"; break;
  }

  // Columns count from 1, both ends included, and the fields run from 1 to 400 without a gap or an
  // overlap; a field that changes width needs its neighbours moved too. The due date is written
  // twice, at 88 to 93 and at 369 to 374, and the document number twice, at 38 to 62 and 78 to 87.
  // In each pair both copies come from the same property of the title and must stay equal.
  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(18, 19, u"00")
      .NCodigo(20, 29, c.Convenio(), u"Convênio")
      .Brancos(30, 37)
      .Direita(38, 62, NumeroDocumentoQueCabe(ZuvoTitulo.NumeroDocumento(), 38, 62))
      .NDigitos(63, 72, ZuvoTitulo.NossoNumero(), u"Nosso número")
      .NCodigo(73, 75, ZuvoTitulo.Carteira(), u"Carteira")
      .L(76, 77, TipoOcorrenciaToCodRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo()))
      .N(78, 87, ZuvoTitulo.NumeroDocumento(), kNumeroDocumento)
      .Data(88, 93, ZuvoTitulo.Vencimento(), u"ddmmyy")
      .Valor(94, 106, ZuvoTitulo.ValorDocumento(), u"Valor do documento")
      .L(107, 109, u"655")
      .NAgenciaConta(110, 114, c.Agencia(), u"Agência")
      .L(115, 116, CodigoEspecieDoc(ZuvoTitulo, TZuvoLayoutRemessa::c400))
      .L(117, 117, DefineAceite(ZuvoTitulo))
      .Data(118, 123, ZuvoTitulo.DataDocumento(), u"ddmmyy")
      .NCodigo(124, 125, protesto.instrucao1, u"Instrução 1")
      .NCodigo(126, 127, protesto.instrucao2, u"Instrução 2")
      .Brancos(128, 137)
      .N(138, 150, juros.digitos, u"Juros de mora")
      .Data(151, 156, desconto.data, u"ddmmyy")
      .N(157, 169, desconto.digitos, u"Desconto")
      .Valor(170, 182, ZuvoTitulo.ValorIOF(), u"IOF")
      .Valor(183, 195, ZuvoTitulo.ValorAbatimento(), u"Abatimento")
      .L(196, 197, tipoSacado)
      .Documento(198, 211, sacado.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(212, 251, sacado.NomeSacado())
      .A(252, 288,
         LogradouroComNumero(Trim(sacado.Logradouro()), u" ", Trim(sacado.Numero()), 37) + u" " + Trim(sacado.Complemento()))
      .Brancos(289, 291)
      .A(292, 303, sacado.Bairro())
      // Digits only: a postal code typed with its hyphen would lose its last digit here.
      .NDigitos(304, 311, sacado.CEP(), u"CEP do sacado")
      .A(312, 326, sacado.Cidade())
      .A(327, 328, sacado.UF())
      .A(329, 368, sacado.SacadoAvalista().NomeAvalista())
      .Data(369, 374, ZuvoTitulo.Vencimento(), u"ddmmyy")
      .N(375, 376, protesto.dias, u"Dias de protesto")
      .L(377, 377, u"0")
      .Brancos(378, 394)
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  // The sequence number was taken from the count before this line went in, plus one: with the
  // header and two details in the list, the third detail is 000004.
  aRemessa.Add(std::move(r).Texto());
}

std::u16string TZuvoBancoVotorantim::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"CNAB 240 não implementado."));
}

std::u16string TZuvoBancoVotorantim::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(ZuvoStr(u"CNAB 240 não implementado."));
}

std::u16string TZuvoBancoVotorantim::GerarRegistroTrailler240(TStringList&) {
  throw Exception(ZuvoStr(u"CNAB 240 não implementado."));
}

// --- Return reading -----------------------------------------------------------------------------------

void TZuvoBancoVotorantim::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // Bank and beneficiary are checked against the header before anything in the boleto is changed,
  // so a file refused there leaves date, number, beneficiary and titles as they were.
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // A bank code that cannot be read comes back as -1, which never equals fpNumero, so such a file
  // is refused like one from another bank.
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string codigoCedente = Trim(LerCampo(cabecalho, 27, 36));
  // With this flag on, the header's code is not compared but taken over further down; with it off,
  // a file of another beneficiary is refused.
  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente && !MesmoCodigoRetorno(codigoCedente, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código do Cedente do arquivo inválido " + codigoCedente));

  // An unreadable date is stored as 0 instead of stopping the reading.
  boleto.SetDataArquivo(LerData(cabecalho, 100, 105, u"ddmmyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 395, 400, 0)));

  // The beneficiary's kind and document travel in the details, so the first one tells them; a
  // file without details (a header, or a header and its trailer) leaves the beneficiary as it is.
  // The file names no agency or account, so a take-over keeps the beneficiary's own.
  int detalhe = 1;
  while (detalhe < ARetorno.Count() && LerCampo(ARetorno[detalhe], 1, 1) != u"1") ++detalhe;
  if (detalhe < ARetorno.Count()) {
    const std::u16string& primeiro = ARetorno[detalhe];
    // The changes are made on a copy and stored only once the document has been accepted, so an
    // exception cannot leave the beneficiary half changed. Without leCedente the copy is dropped
    // and the beneficiary stays as it is.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(LerInteiro(primeiro, 2, 3, 0) == 1 ? pFisica : pJuridica);
    if (leCedente) {
      DefineCNPJCPFCedenteRetorno(cedente, LerCampo(primeiro, 4, 17));
      cedente.SetCodigoCedente(codigoCedente);
      Cedente() = cedente;
    }
  }

  // Cleared only after the checks, so a refused file does not cost the titles already loaded.
  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // Trailers and other kinds of record are passed over by their first column, not by their
    // position, so details may follow one another or be interrupted.
    if (LerCampo(linha, 1, 1) != u"1") continue;
    // The title is already in the boleto's list and t refers to it, so what is set below needs no
    // later step to store it.
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    // The wallet first: the nosso número's rules may depend on it.
    t.SetCarteira(LerCampo(linha, 99, 100));
    t.SetNossoNumero(LerCampo(linha, 63, 72));
    // Must come before the motives are read: their texts are looked up by the occurrence type the
    // title holds by then.
    DefineOcorrenciaRetorno(t, LerCampo(linha, 101, 102));
    // A date of 0 means none was read, and the title then keeps the one it had.
    if (const TDateTime data = LerData(linha, 111, 116, u"ddmmyy"); data != 0) t.SetDataOcorrencia(data);
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    // Day 00 marks a due date the bank left empty, so the field is not parsed at all; the credit
    // date at 296 is treated the same way.
    if (LerCampo(linha, 147, 148) != u"00") {
      if (const TDateTime data = LerData(linha, 147, 152, u"ddmmyy"); data != 0) t.SetVencimento(data);
    }
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetEspecieDoc(EspecieRetorno(LerCampo(linha, 174, 175)));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    // What the bank received is what the host is answered as received.
    t.SetValorPago(LerValor(linha, 254, 266));
    t.SetValorRecebido(t.ValorPago());
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    if (LerCampo(linha, 296, 297) != u"00") {
      if (const TDateTime data = LerData(linha, 296, 301, u"ddmmyy"); data != 0) t.SetDataCredito(data);
    }

    // Only 03 and 16 have motive tables, and CodMotivoRejeicaoToDescricao answers with an empty
    // text for other occurrences. Another occurrence with motives would have to be added in both
    // places.
    const int64_t ocorrencia = LerInteiro(linha, 101, 102, 0);
    if (ocorrencia == 3 || ocorrencia == 16) {
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      // Four motives of two digits each, starting at 367, 369, 371 and 373. In a refused entry,
      // 04250000 gives two of them, 04 and 25, and the two pairs of zeros are skipped.
      for (int ini = 367; ini <= 373; ini += 2) {
        const std::u16string codigo = LerCampo(linha, ini, ini + 1);
        // A blank motive, like a line that ends before the motives, says "none".
        if (Trim(codigo).empty() || codigo == u"00") continue;
        // Code and text are added in the same pass, so the two lists stay in step and an index in
        // one finds its partner in the other.
        t.MotivoRejeicaoComando().Add(codigo);
        t.DescricaoMotivoRejeicaoComando().Add(
            fpAOwner->CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
      }
    }
  }
}

void TZuvoBancoVotorantim::LerRetorno240(const TLinhasRetorno&) { throw Exception(ZuvoStr(u"CNAB 240 não implementado.")); }

// --- Code tables --------------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoVotorantim::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code without a row is not an error: it becomes toRetornoOutrasOcorrencias, so an unexpected
  // occurrence does not stop the reading.
  const CodigoTipo* linha = PorCodigo(kOcorrencias, CodOcorrencia);
  return linha ? linha->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoVotorantim::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // A type without a row answers 02, so a code outside the table does not survive the trip through
  // its type: 30 is read as toRetornoOutrasOcorrencias and is written back as 02.
  const CodigoTipo* linha = PorTipo(kOcorrencias, TipoOcorrencia);
  return linha ? IntToStrZero(linha->codigo, 2) : std::u16string(u"02");
}

std::u16string TZuvoBancoVotorantim::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  // Goes from type to code to text, with no table of its own by type. Every code of kOcorrencias,
  // the fallback 02 included, has its text, so the empty answer would appear only if the two
  // tables drifted apart.
  const char16_t* texto = Texto(kDescricoes, static_cast<int>(StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0)));
  return texto ? std::u16string(texto) : std::u16string();
}

std::u16string TZuvoBancoVotorantim::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // The occurrence picks the table, because the same number is worded differently in each and some
  // exist in one only. Motive 50 has its own text for a refused entry, but for a refused
  // instruction it becomes "050 - Outros Motivos". The number is shown with three digits although
  // the file gives two: 4 on a refused entry reads "004-CARTEIRA INVÁLIDA".
  const char16_t* texto;
  switch (TipoOcorrencia) {
    case toRetornoRegistroRecusado: texto = Texto(kMotivosEntrada, CodMotivo); break;
    case toRetornoInstrucaoRejeitada: texto = Texto(kMotivosInstrucao, CodMotivo); break;
    default: return {};
  }
  const std::u16string codigo = IntToStrZero(CodMotivo, 3);
  return texto ? codigo + u"-" + texto : codigo + u" - Outros Motivos";
}

// The same table for whichever layout is asked. Codes 12 to 15 are in it, so it is
// ValidarDadosInstrucao that keeps them out of a record.
TZuvoInstrucoesRemessa TZuvoBancoVotorantim::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

// 12 to 15 change what the record has no field for: sent, they would ask the bank for a change to
// nothing.
void TZuvoBancoVotorantim::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa) const {
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  const char16_t* dado = nullptr;
  // Each case names the datum the record lacks, for the message below; a type not listed leaves
  // through the default, so dado is set whenever the exception is built.
  switch (tipo) {
    case toRemessaAlteracaoPercentualParaMinimo: dado = u"o percentual mínimo de pagamento"; break;
    case toRemessaAlteracaoPercentualParaMaximo: dado = u"o percentual máximo de pagamento"; break;
    case toRemessaAlteracaoPercentualParaMinimoMaximo: dado = u"os percentuais mínimo e máximo de pagamento"; break;
    case toRemessaAlteracaoQuantidadeParcela: dado = u"a quantidade de parcelas"; break;
    default: return;
  }
  throw Exception(Format(u"A instrução %s leva ao %s %s, e o registro do título não tem campo para isso",
                         {EnumName(tipo), fpNome, dado}));
}

// 36, "protestar urgente", asks the protest by itself: a title with no protest days goes with none
// at 375-376; one with them, with its instruction 06 and the days.
bool TZuvoBancoVotorantim::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa) const { return true; }

// These are the columns where GerarRegistroTransacao400 writes the two instructions and the
// protest days, and the text must follow if they move. It is a literal, so the returned view stays
// valid after the call.
std::u16string_view TZuvoBancoVotorantim::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"124 a 127 e 375 a 376"; }

}  // namespace tavro

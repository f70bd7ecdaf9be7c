#include "banks/BancoCitiBank.h"

#include <cstdint>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/cedente.h"
#include "core/codigos_remessa.h"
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

// The segment P's duplicata, 03, the one kind the layout writes.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"03"}, {u"DMI", u"03"}};


// The movement codes segment P has always carried, no manual of the bank's collection in CNAB 240
// being kept (the one kept is its payments layout); they are FEBRABAN's C004 codes, whose 11 is
// "Sustar Protesto e Manter em Carteira".
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"11"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
};

// --- Occurrence codes and motives of the CNAB 400 return ------------------------------------------

// "Código de Ocorrência" (109/110) of the CNAB 400 return of the registered collection, and 01 of
// the unregistered one's (its 03 and 06 are the same codes), which confirms a title printed or sent
// by e-mail.
constexpr CodigoTipo kRetorno400[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoDescontoConcedido},
    {10, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoBaixaAutomatica},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoConfirmacaoPedidoExclNegativacao},
    {22, toRetornoConfirmacaoRecebPedidoNegativacao},
    {23, toRetornoEncaminhadoACartorio},
    {26, toRetornoInstrucaoRejeitada},
    {29, toRetornoAlegacaoDoSacado},
    {31, toRetornoInclusaoNegativacao},
    {34, toRetornoRetiradoDeCartorio},
    {51, toRetornoCustasCartorioDistribuidor},
    {52, toRetornoCustasSustacao},
    {53, toRetornoCustasProtesto},
};

// Each code's words, without the explanation the manual gives after them. 90, the payer's moves in
// the CIP, names none of the component's kinds.
constexpr CodigoTexto kDescricao400[] = {
    {1, u"01-Transação aceita"},
    {2, u"02-Entrada confirmada"},
    {3, u"03-Transação rejeitada"},
    {6, u"06-Liquidação/pagamento"},
    {7, u"07-Desconto Concedido"},
    {10, u"10-Baixa"},
    {11, u"11-Em ser (a vencer)"},
    {12, u"12-Abatimento concedido"},
    {14, u"14-Vencimento alterado"},
    {15, u"15-Pago em cartório"},
    {17, u"17-Liquidação após baixa / Liquidação de Título não registrado"},
    {18, u"18-Devolução por Decurso de Prazo"},
    {19, u"19-Confirmação recebimento da instrução de protesto"},
    {20, u"20-Confirmação recebimento da instrução de sustação/cancelamento de protesto"},
    {21, u"21-Confirmação de Pedido de Exclusão da Serasa"},
    {22, u"22-Título enviado para negativação"},
    {23, u"23-Título enviado a cartório"},
    {26, u"26-Instrução Rejeitada"},
    {29, u"29-Alegação do Sacado"},
    {31, u"31-Título negativado na Serasa"},
    {34, u"34-Título retirado de cartório"},
    {51, u"51-Custa de distribuição"},
    {52, u"52-Custa de sustação"},
    {53, u"53-Custa de protesto"},
    {90, u"90-Movimentação CIP"},
};

// A motive of 302/321, two characters that may be letters ("X1").
struct MotivoCiti {
  const char16_t* codigo;
  const char16_t* texto;
};

// "Motivo de rejeição" (302/321), by the occurrence it comes with: "Para Id da Ocorrência
// diferente de 06/10/15/17", with 55 of the manual's questions on the flexible collection.
constexpr MotivoCiti kMotivosRejeicao[] = {
    {u"09", u"09-Nosso Número duplicado"},
    {u"11", u"11-Forma de cadastro do título inválida"},
    {u"15", u"15-Característica da cobrança incompleta"},
    {u"16", u"16-Id. registro de dados diferente de 1 (pos.1)"},
    {u"18", u"18-Vencimento fora do prazo de operação"},
    {u"19", u"19-Rejeitado por processo de crédito"},
    {u"20", u"20-Valor de Juros invalido"},
    {u"21", u"21-Espécie de Título Inválida"},
    {u"22", u"22-Número bancário inválido (pos.65)"},
    {u"23", u"23-Nosso Número já validado anteriormente"},
    {u"24", u"24-Código de carteira inválido (pos. 108)"},
    {u"25", u"25-Id. Ocorrência inválido (pos.109)"},
    {u"26", u"26-Seu número inválido (pos. 111)"},
    {u"27", u"27-Data de vencimento inválida (pos. 121)"},
    {u"28", u"28-Valor do título inválido (pos.127)"},
    {u"29", u"29-Banco cobrador inválido (pos.140)"},
    {u"30", u"30-Desconto a conceder não confere"},
    {u"31", u"31-Tipo de emissão inválida (pos.148)"},
    {u"32", u"32-Código de aceite diferente de N (pos. 150)"},
    {u"33", u"33-Data de emissão inválida (pos.151)"},
    {u"34", u"34-Cod. Instrução inválido (pos.157)"},
    {u"38", u"38-Prazo para instrução inválido (título à vencer)"},
    {u"39", u"39-Pedido de protesto não permitido para o título"},
    {u"41", u"41-Tipo ou n.º inscrição sacado inválida (pos.219)"},
    {u"43", u"43-Falta nome do sacado (pos.235)"},
    {u"44", u"44-Falta endereço do sacado (pos.275)"},
    {u"46", u"46-Cep inválido ou praça não coberta (pos.330)"},
    {u"47", u"47-Falta Cidade do sacado (pos.335)"},
    {u"48", u"48-Falta Sigla da UF do sacado (Pos.350)"},
    {u"49", u"49-Sigla UF incompatível com o CEP"},
    {u"50", u"50-Número de seq. de dados inválida (pos.395)"},
    {u"52", u"52-Id.de trailler diferente de 9"},
    {u"53", u"53-Erro de seqüência do trailler (pos.395)"},
    {u"55", u"55-Portfólio destino Inválido (transferência)"},
    {u"56", u"56-Portfólio destino inexistente"},
    {u"57", u"57-Carteira incompatível (Pos.108)"},
    {u"58", u"58-Dias de instrução inválidos (pos.159)"},
    {u"62", u"62-Valor do desconto / IOF maior que o valor do título ou zerado"},
    {u"63", u"63-Data do desconto inválida na inclusão"},
    {u"68", u"68-Alteração inválida (título caucionado)"},
    {u"69", u"69-Data desconto inválida na alteração"},
    {u"71", u"71-Alteração para título não cadastrado"},
    {u"74", u"74-Alteração para título já baixado"},
    {u"75", u"75-Alteração para título já pago"},
    {u"76", u"76-Instrução para protesto de título já em cartório"},
    {u"78", u"78-Alteração de vencimento inválida"},
    {u"79", u"79-Alteração para desconto por antecipação inválida"},
    {u"80", u"80-Data de instrução de desconto inválida"},
    {u"81", u"81-Inclusão de título já cadastrado"},
    {u"82", u"82-Mensagem não tratada – sacado não é eletrônico"},
    {u"83", u"83-Mensagem não tratada – registro de mensagem sem registro detalhe de título"},
    {u"84", u"84-Conta informada inválida ou não implementada"},
    {u"86", u"86-Endereço do sacado na WEB inválido (pos 352/391) – campo obrigatório quando a posição 148/149 do "
            u"arquivo remessa for igual a 08 ou 09"},
    {u"87", u"87-Título eletrônico"},
    {u"88", u"88-Título não eletrônico"},
    {u"89", u"89-Tipo de moeda inválida (pos.394)"},
    {u"90", u"90-Prorrogação não permitida"},
    {u"91", u"91-Data para pagto. sem juros inválida (pos.386)"},
    {u"92", u"92-Pedido sustação p/ título s/ instrução protesto"},
    {u"93", u"93-Alteração para título já protestado ou em cartório"},
    {u"94", u"94-Abatimento maior que o valor líquido (pos.206)"},
    {u"95", u"95-Vencimento não informado na alteração"},
    {u"96", u"96-Alteração com vencimento menor que o atual"},
    {u"97", u"97-Falta data de desconto em alteração desta data. Mantendo o vencimento original"},
    {u"98", u"98-Juros de títulos contra apresentação"},
    {u"99", u"99-Instrução de protesto não efetivada por falta de carta de provimento"},
    {u"X1", u"X1-Alteração para título com instrução de negativação"},
    {u"X2", u"X2-Título sem instrução de negativação na Serasa"},
    {u"X3", u"X3-Pedido de negativação na Serasa não aceito para o título"},
    {u"X4", u"X4-Serviço de Negativação na Serasa não contratado ou condição não passível de aceitação"},
    {u"X5", u"X5-Pedido de negativação agendado, sujeito a análise de existência de contrato/cumprimento de "
            u"condição contratual, na data de efetivação"},
};

// How 06 was paid (08 of the manual's questions on the flexible collection).
constexpr MotivoCiti kMotivosLiquidacao[] = {
    {u"01", u"01-Por saldo"},
    {u"02", u"02-Por conta"},
    {u"03", u"03-No próprio Banco"},
    {u"04", u"04-Compensação Eletrônica (CEL)"},
    {u"05", u"05-Compensação Convencional"},
    {u"07", u"07-Após feriado local"},
    {u"08", u"08-Liquidação Parcial Flex"},
    {u"38", u"38-Liquidação Interbancária STR"},
};

// How 10 was written off.
constexpr MotivoCiti kMotivosBaixa[] = {
    {u"09", u"09-Comandada pelo Banco"},
    {u"10", u"10-Comandada Cliente/CNAB"},
    {u"11", u"11-Comandada Cliente On-line"},
    {u"12", u"12-Decurso de Prazo Cliente"},
    {u"13", u"13-Decurso de Prazo Banco"},
    {u"14", u"14-Protestado"},
    {u"15", u"15-Transferido de carteira"},
};

constexpr MotivoCiti kMotivosCartorio[] = {
    {u"08", u"08-Em cartório"},
};

// How 17 was paid.
constexpr MotivoCiti kMotivosLiquidacaoAposBaixa[] = {
    {u"01", u"01-Por saldo"},
    {u"02", u"02-Por conta"},
    {u"03", u"03-No próprio Banco"},
    {u"04", u"04-Compensação Eletrônica (CEL)"},
};

// What moved in the CIP, 90.
constexpr MotivoCiti kMotivosCIP[] = {
    {u"01", u"01-Sacado Aceitou o título"},
    {u"02", u"02-Recusado pelo Sacado"},
    {u"03", u"03-Decurso de Prazo CIP"},
};

// The motives of 302/321 that go with an occurrence code.
std::span<const MotivoCiti> MotivosDaOcorrencia(int64_t ocorrencia) {
  switch (ocorrencia) {
    case 6: return kMotivosLiquidacao;
    case 10: return kMotivosBaixa;
    case 15: return kMotivosCartorio;
    case 17: return kMotivosLiquidacaoAposBaixa;
    case 90: return kMotivosCIP;
    default: return kMotivosRejeicao;
  }
}

// The digits of a document as typed, for the guarantor's field, which the bank fills with zeros on
// the right. Punctuation is dropped; letters are refused by the record.
std::u16string SemPontuacao(std::u16string_view texto) {
  std::u16string digitos;
  for (char16_t c : texto)
    if (c != u'.' && c != u'-' && c != u'/' && c != u' ') digitos += c;
  return digitos;
}

}  // namespace

TZuvoInstrucoesRemessa TZuvoBancoCitiBank::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return {};
}

// Segment P's C026 and C027 carry a protest instruction's days.
std::u16string_view TZuvoBancoCitiBank::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"221 a 223 do segmento P"; }

// The one family the layout writes, CNAB 240.
TZuvoEspeciesDoc TZuvoBancoCitiBank::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoCitiBank::TZuvoBancoCitiBank(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 745;
  fpDigito = 5;
  fpNome = u"CITIBANK";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
}

// --- Nosso número and barcode -----------------------------------------------------------------------

std::u16string TZuvoBancoCitiBank::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorFinal(9);
  fpModulo->SetDocumento(ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  return resto <= 1 ? u"0" : IntToStr(11 - resto);
}

std::u16string TZuvoBancoCitiBank::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string carteira = Trim(ZuvoTitulo.Carteira());
  if (!StrIsNumber(carteira) || carteira.size() > 3)
    throw Exception(Format(u"Carteira %s inválida para o código de barras do CITIBANK: até 3 dígitos", {carteira}));
  const std::u16string nossoNumero = ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo);

  const std::u16string livre = u"3" + PadLeft(carteira, 3, u'0') + ContaCodigoBarras() + nossoNumero;
  const std::u16string corpo = u"7459" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + livre;
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, static_cast<int64_t>(corpo.size()));
}

// The bank's account is ten digits, its check digit the last; the free field carries them from the
// second on, so that the barcode names the account the beneficiary field prints. The account is held
// in 12 digits, so it is taken by value: one of more significant digits is refused rather than cut
// to another account, and so is a missing digit, which would shift the account by one place.
std::u16string TZuvoBancoCitiBank::ContaCodigoBarras() {
  const TZuvoCedente& c = Cedente();
  TRegistro conta = TRegistro::Parte(10, TRegistro::kCodigoDeBarras);
  conta.NObrigatorio(1, 9, c.Conta(), u"Conta").NObrigatorio(10, 10, c.ContaDigito(), u"Dígito da conta");
  return std::move(conta).Texto().substr(1);
}

// --- Printed fields -----------------------------------------------------------------------------------

std::u16string TZuvoBancoCitiBank::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoCitiBank::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // The agency in its five digits: a longer one is refused rather than printed as another.
  TRegistro agencia = TRegistro::Parte(5, TRegistro::kBoleto);
  std::u16string campo = std::move(agencia.NObrigatorio(1, 5, c.Agencia(), u"Agência")).Texto();
  if (!Trim(c.AgenciaDigito()).empty()) campo += u"-" + c.AgenciaDigito();
  campo += u"/" + c.Conta();
  if (!Trim(c.ContaDigito()).empty()) campo += u"-" + c.ContaDigito();
  return campo;
}

// --- Remittance records -------------------------------------------------------------------------------

namespace {

[[noreturn]] void SemRegistros400(const std::u16string& banco) {
  throw Exception(Format(u"O %s não tem registros de título no CNAB 400: gere a remessa em CNAB 240", {banco}));
}

// The segment's one character of the modality, as the host typed it: "01" does not fit it, and a
// blank would register the title in no modality of the bank's.
std::u16string ModalidadeDoSegmento(const TZuvoCedente& c) {
  const std::u16string modalidade = Trim(c.Modalidade());
  if (modalidade.empty()) throw Exception(ZuvoStr(u"Modalidade do cedente (pModalidade) não informada (posição 58 do registro)"));
  return modalidade;
}

}  // namespace

// The family is refused from its header on: the base header would refuse first the beneficiary
// code, the bank's text, that no CNAB 400 record of this layout carries.
void TZuvoBancoCitiBank::GerarRegistroHeader400(int, TStringList&) { SemRegistros400(fpNome); }

void TZuvoBancoCitiBank::GerarRegistroTransacao400(TZuvoTitulo&, TStringList&) { SemRegistros400(fpNome); }

std::u16string TZuvoBancoCitiBank::TipoInscricaoCedente() {
  // Any other kind would leave the field out and both headers a character short.
  switch (Cedente().TipoInscricao()) {
    case pFisica: return u"1";
    case pJuridica: return u"2";
    default:
      throw Exception(ZuvoStr(u"CITIBANK: o tipo de inscrição do cedente deve ser pessoa física ou jurídica"));
  }
}

std::u16string TZuvoBancoCitiBank::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = TipoInscricaoCedente();
  const TDateTime agora = Now();
  fValorTotalDocs = Currency();

  TRegistro arquivo(240);
  arquivo.L(1, 3, u"745")
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(33, 52, c.CodigoCedente(), u"Código do cedente")
      .Zeros(53, 57)
      .Brancos(58, 58)
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .Brancos(71, 71)
      .Brancos(72, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"CITIBANK")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"040")
      .L(167, 171, u"01600")
      .Brancos(172, 191)
      .Brancos(192, 211)
      .Brancos(212, 240);

  TRegistro lote(240);
  lote.L(1, 3, u"745")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .L(14, 16, u"030")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(34, 53, c.CodigoCedente(), u"Código do cedente")
      .Zeros(54, 58)
      .Brancos(59, 59)
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .Brancos(72, 72)
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .Zeros(184, 191)
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

std::u16string TZuvoBancoCitiBank::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& sacado = ZuvoTitulo.Sacado();
  const TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista();
  const TDateTime vencimento = ZuvoTitulo.Vencimento();
  const int posicao = ZuvoBoleto().ListadeBoletos().IndexOf(&ZuvoTitulo);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  const std::u16string movimento =
      CodigoInstrucaoRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);

  // Any other issuer would leave the field out and the segment a character short.
  std::u16string emissao;
  switch (c.ResponEmissao()) {
    case TZuvoResponEmissao::tbCliEmite: emissao = u"2"; break;
    case TZuvoResponEmissao::tbBancoEmite: emissao = u"1"; break;
    default:
      throw Exception(ZuvoStr(u"CITIBANK: a emissão do boleto deve ser do cliente (tbCliEmite) ou do banco "
                              u"(tbBancoEmite)"));
  }

  // FEBRABAN's C026: "1" calendar days, "2" business days, "3" none.
  const std::u16string codigoProtesto = CodigoProtestoFebraban(ZuvoTitulo);
  const int dias = DiasProtestoRemessa(ZuvoTitulo);
  // The field holds two digits: a longer term would be read as another one.
  if (dias > 99)
    throw Exception(Format(u"Protesto em %d dias após o vencimento: o CITIBANK aceita no máximo 99 dias", {dias}));
  const std::u16string diasProtesto = IntToStrZero(dias, 2);
  // Segments P and Q have no field for a fine: it would never reach the bank.
  if (ZuvoTitulo.PercentualMulta() > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe multa na remessa CNAB 240: os segmentos P e Q não têm campo para ela",
                           {fpNome}));
  // The interest from its own date (the day after the due date when it has none), the discount up
  // to its date (the due date when it has none).
  const bool juros = ZuvoTitulo.ValorMoraJuros() > Currency();
  // C019: a date "maior que a Data de Vencimento"; one dated on it runs from the day after.
  const TDateTime dataJuros = PrimeiroDiaAposVencimento(DataJurosRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  // FEBRABAN's codes, for what the title carries only: interest "1" a day or "2" a monthly rate
  // (another kind as the one it comes to exactly), "3" none; a discount "1" a fixed amount or "2" a
  // percentage up to its date, "0" none.
  const JurosRegistro jurosRegistro =
      JurosRemessa(ZuvoTitulo, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = !juros ? u"3" : jurosRegistro.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1";
  const DescontoRegistro desconto =
      DescontoRemessa(ZuvoTitulo, 1,
                      {TZuvoTipoDesconto::tdValorFixoAteDataInformada, TZuvoTipoDesconto::tdPercentualAteDataInformada},
                      2, fpNome);
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);

  TRegistro p(240);
  p.L(1, 3, u"745")
      .L(4, 7, u"0001")
      .L(8, 8, u"3")
      .N(9, 13, 2 * int64_t{posicao} + 1, u"Sequência do registro")
      .L(14, 14, u"P")
      .Brancos(15, 15)
      .L(16, 17, movimento)
      .Zeros(18, 22)
      .Brancos(23, 23)
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .Brancos(36, 36)
      .Brancos(37, 37)
      .A(38, 49, ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo))
      .Brancos(50, 57)
      .CodigoDigitos(58, 58, ModalidadeDoSegmento(c), u"Modalidade")
      .L(59, 59, u"1")
      .Brancos(60, 60)
      .L(61, 61, emissao)
      .Brancos(62, 62)
      .Codigo(63, 72, TrimRight(ZuvoTitulo.NumeroDocumento()), kNumeroDocumento)
      .Brancos(73, 77)
      .Data(78, 85, vencimento, u"ddmmyyyy")
      .Valor(86, 100, ZuvoTitulo.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .Brancos(106, 106)
      .L(107, 108, CodigoEspecieDoc(ZuvoTitulo, TZuvoLayoutRemessa::c240))
      .L(109, 109, DefineAceite(ZuvoTitulo))
      .Data(110, 117, ZuvoTitulo.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, codigoJuros)
      .Data(119, 126, dataJuros, u"ddmmyyyy")
      .N(127, 141, jurosRegistro.digitos, u"Juros de mora")
      .L(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, ZuvoTitulo.ValorIOF(), u"IOF")
      .Valor(181, 195, ZuvoTitulo.ValorAbatimento(), u"Abatimento")
      .Codigo(196, 220, TrimRight(ZuvoTitulo.NumeroDocumento()), kNumeroDocumento)
      .L(221, 221, codigoProtesto)
      .L(222, 223, diasProtesto)
      // C028 and C029: the write-off with its days, which the bank could not guess.
      .L(224, 227, BaixaFebraban(ZuvoTitulo, u"2   "))
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  std::u16string tipoSacado;
  switch (sacado.Pessoa()) {
    case pFisica: tipoSacado = u"1"; break;
    case pJuridica: tipoSacado = u"2"; break;
    default: tipoSacado = u"9"; break;
  }
  std::u16string endereco = sacado.Logradouro();
  if (!sacado.Numero().empty()) endereco = LogradouroComNumero(endereco, u", ", sacado.Numero(), 40);

  TRegistro q(240);
  q.L(1, 3, u"745")
      .L(4, 7, u"0001")
      .L(8, 8, u"3")
      .N(9, 13, 2 * int64_t{posicao} + 2, u"Sequência do registro")
      .L(14, 14, u"Q")
      .Brancos(15, 15)
      .L(16, 17, movimento)
      .L(18, 18, tipoSacado)
      .Documento(19, 33, sacado.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, sacado.NomeSacado())
      .A(74, 113, Trim(endereco))
      .A(114, 128, sacado.Bairro())
      .NDigitos(129, 136, sacado.CEP(), u"CEP do sacado")
      .A(137, 151, sacado.Cidade())
      .A(152, 153, sacado.UF());
  const std::u16string documentoAvalista = PadRight(SemPontuacao(avalista.CNPJCPF()), 15, u'0');
  std::u16string tipoAvalista = u"0";
  if (documentoAvalista != std::u16string(15, u'0'))
    tipoAvalista = avalista.Pessoa() == pFisica ? u"1" : avalista.Pessoa() == pJuridica ? u"2" : u"9";
  q.L(154, 154, tipoAvalista);
  // A numeric field, as FEBRABAN's segment Q has it: the document right-aligned.
  q.DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador/avalista");
  q.A(170, 209, avalista.NomeAvalista())
      .Zeros(210, 212)
      .Zeros(213, 215)
      .Zeros(216, 218)
      .Brancos(219, 232)
      .Brancos(233, 240);

  std::u16string segmentos = std::move(p).Texto() + u"\r\n" + std::move(q).Texto();
  fValorTotalDocs += ZuvoTitulo.ValorDocumento();
  return segmentos;
}

std::u16string TZuvoBancoCitiBank::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The list holds one item for the headers and one per title.
  const int64_t itens = ARemessa.Count();
  TRegistro lote(240);
  lote.L(1, 3, u"745")
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, 2 * itens, u"Registros do lote")
      .N(24, 29, itens - 1, u"Títulos do lote")
      .Valor(30, 46, fValorTotalDocs, u"Valor total dos títulos")
      .Zeros(47, 52)
      .Zeros(53, 69)
      .Zeros(70, 75)
      .Zeros(76, 92)
      .Zeros(93, 98)
      .Zeros(99, 115)
      .Brancos(116, 123)
      .Brancos(124, 240);
  fValorTotalDocs = Currency();

  TRegistro arquivo(240);
  arquivo.L(1, 3, u"745")
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, 2 * itens + 2, u"Registros do arquivo")
      .Zeros(30, 35)
      .Brancos(36, 240);
  return std::move(lote).Texto() + u"\r\n" + std::move(arquivo).Texto();
}

// --- Return reading ---------------------------------------------------------------------------

void TZuvoBancoCitiBank::LerRetorno400(const TLinhasRetorno& ARetorno) {
  LerCabecalhoRetorno400(ARetorno);
  TZuvoBoleto& boleto = ZuvoBoleto();
  boleto.ListadeBoletos().Clear();
  // Every detail to the end of the file, whether or not the trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    LerDetalheRetorno400(t, linha);
    // The default reader takes motives from 319-328 and a protest's answer from 295, columns this
    // bank's detail fills otherwise: its motives are ten codes at 302/321.
    t.MotivoRejeicaoComando().Clear();
    t.DescricaoMotivoRejeicaoComando().Clear();
    const std::span<const MotivoCiti> motivos = MotivosDaOcorrencia(LerInteiro(linha, 109, 110, 0));
    for (int ini = 302; ini <= 320; ini += 2) {
      const std::u16string motivo = LerCampo(linha, ini, ini + 1);
      if (Trim(motivo).empty() || motivo == u"00") continue;
      const MotivoCiti* achado = nullptr;
      for (const MotivoCiti& m : motivos)
        if (motivo == m.codigo) achado = &m;
      t.AcrescentaMotivo(motivo, achado ? ZuvoStr(achado->texto) : motivo + ZuvoStr(u" - Outros Motivos"));
    }
  }
}

void TZuvoBancoCitiBank::LerRetorno240(const TLinhasRetorno& ARetorno) {
  const std::u16string convenio = Cedente().Convenio();
  TZuvoBancoClass::LerRetorno240(ARetorno);
  if (ZuvoBoleto().LeCedenteRetorno()) {
    TZuvoCedente& c = Cedente();
    c.SetCodigoCedente(c.Convenio());
    c.SetConvenio(convenio);
  }
}

// Eleven digits from the first column of the field segment P fills, or of the CNAB 400 detail's
// "Número Bancário" (065/076); the check digit follows them.
int TZuvoBancoCitiBank::DefinePosicaoNossoNumeroRetorno() {
  return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 38 : 65;
}

// The wallet is the title's, and no column of the remittance gives it to the bank: the modality is
// at 58, where FEBRABAN's kind of collection goes.
int TZuvoBancoCitiBank::DefinePosicaoCarteiraRetorno() {
  return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 0 : TZuvoBancoClass::DefinePosicaoCarteiraRetorno();
}

// --- Code tables --------------------------------------------------------------------------------------

// No manual of the bank's CNAB 240 collection is kept (the one kept is its payments layout): the
// CNAB 240 return reads 06, FEBRABAN's settlement, as one, and keeps any other code as the bank sent
// it.
TZuvoTipoOcorrencia TZuvoBancoCitiBank::CodOcorrenciaToTipo(int CodOcorrencia) {
  if (Layout240()) return CodOcorrencia == 6 ? toRetornoLiquidado : toRetornoOutrasOcorrencias;
  const CodigoTipo* achado = PorCodigo(kRetorno400, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoCitiBank::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (Layout240()) return TipoOcorrencia == toRetornoLiquidado ? u"06" : std::u16string();
  const CodigoTipo* achado = PorTipo(kRetorno400, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoCitiBank::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (Layout240()) return TipoOcorrencia == toRetornoLiquidado ? ZuvoStr(u"06-Liquidação") : std::u16string();
  const CodigoTipo* achado = PorTipo(kRetorno400, TipoOcorrencia);
  return achado ? DescricaoDoCodigo(achado->codigo) : std::u16string();
}

std::u16string TZuvoBancoCitiBank::DescricaoDoCodigo(int codigo) {
  if (Layout240()) return codigo == 6 ? ZuvoStr(u"06-Liquidação") : std::u16string();
  const char16_t* texto = Texto(kDescricao400, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

bool TZuvoBancoCitiBank::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// --- Required beneficiary data ------------------------------------------------------------------------

void TZuvoBancoCitiBank::EhObrigatorioAgenciaDV() {}

void TZuvoBancoCitiBank::EhObrigatorioContaDV() {}

// The remittance records the account in twelve digits and not its digit; the barcode needs both.
void TZuvoBancoCitiBank::EhObrigatorioDadosCodigoBarras() { ContaCodigoBarras(); }

}  // namespace tavro

#include "banks/BancoBrasilSICOOB.h"

#include <algorithm>
#include <cstdint>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

bool SoDigitos(std::u16string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::u16string SemZerosAEsquerda(std::u16string_view texto) {
  const size_t i = texto.find_first_not_of(u'0');
  return i == std::u16string_view::npos ? std::u16string() : std::u16string(texto.substr(i));
}

// --- Code tables -------------------------------------------------------------------------------

// The layout's table of return codes, whole, read both ways: no manual of the bank's files for
// SICOOB is kept. Every code it names a kind for reads back as that kind.
constexpr CodigoTipo kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {9, toRetornoBaixado},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {41, toRetornoAcertoControleParticipante},
    {46, toRetornoTituloPagoEmCheque},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

constexpr CodigoTexto kDescricoes[] = {
    {2, u"02-Confirmação de Entrada de Título"},
    {3, u"03-Comando recusado"},
    {5, u"05-Liquidado sem registro"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação por Conta"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada"},
    {11, u"11-Titulos em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do Titulo"},
    {15, u"15-Liquidação em Cartório"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {20, u"20-Débito em Conta"},
    {21, u"21-Alteração do Nome do Sacado"},
    {22, u"22-Alteração do Endereço do Sacado"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Dispensar Juros"},
    {28, u"28-Manutenção de titulo vencido"},
    {31, u"31-Conceder desconto"},
    {32, u"32-Não conceder desconto"},
    {41, u"41-Alteração do número do controle do participante (25 posições)"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

constexpr CodigoTexto kMotivosBaixa[] = {
    {0, u"00-Solicitada pelo cliente"},
    {15, u"15-Protestado"},
    {90, u"90-Baixa automática"},
};

constexpr CodigoTexto kMotivosLiquidacao[] = {
    {1, u"01-Liquidação normal"},
    {9, u"09-Liquidação em cartório"},
};

constexpr CodigoTexto kMotivosEntrada[] = {
    {0, u"00-Por meio magnético"},
    {11, u"11-Por via convencional"},
    {16, u"16-Por alteração do código do cedente"},
    {17, u"17-Por alteração da variação"},
    {18, u"18-Por alteração de carteira"},
};

// Why a command was refused: the reasons of the CNAB 240 standard for rejected movements, and
// the bank's own 88 and 99. Motive 14 is written with a hyphen, as the bank gives it.
constexpr CodigoTexto kMotivosRecusa[] = {
    {1, u"01 – Código do banco inválido"},
    {2, u"02 – Código do registro detalhe inválido"},
    {3, u"03 – Código do segmento inválido"},
    {4, u"04 – Código de movimento não permitido para a carteira"},
    {5, u"05 – Código de movimento inválido"},
    {6, u"06 – Tipo ou número de inscrição do cedente inválido"},
    {7, u"07 – Agência, conta ou dígito inválido"},
    {8, u"08 – Nosso número inválido"},
    {9, u"09 – Nosso número em duplicidade"},
    {10, u"10 – Carteira inválida"},
    {11, u"11 – Forma de cadastramento do título inválida"},
    {12, u"12 – Tipo de documento inválido"},
    {13, u"13 – Identificação da emissão do bloqueto inválida"},
    {14, u"14 - Identificação da distribuição do bloqueto inválida"},
    {15, u"15 – Características da cobrança incompatíveis"},
    {16, u"16 – Data de vencimento inválida"},
    {17, u"17 – Data de vencimento anterior à data de emissão"},
    {18, u"18 – Vencimento fora do prazo de operação"},
    {19, u"19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, u"20 – Valor do título inválido"},
    {21, u"21 – Espécie do título inválida"},
    {22, u"22 – Espécie do título não permitida para a carteira"},
    {23, u"23 – Aceite inválido"},
    {24, u"24 – Data de emissão inválida"},
    {25, u"25 – Data de emissão posterior à data de entrada"},
    {26, u"26 – Código de juros de mora inválido"},
    {27, u"27 – Valor ou taxa de juros de mora inválido"},
    {28, u"28 – Código de desconto inválido"},
    {29, u"29 – Valor do desconto igual ou maior que o valor do título"},
    {30, u"30 – Desconto a conceder não confere"},
    {31, u"31 – Desconto a conceder já existente"},
    {32, u"32 – Valor do IOF inválido"},
    {33, u"33 – Valor do abatimento inválido"},
    {34, u"34 – Valor do abatimento igual ou maior que o valor do título"},
    {35, u"35 – Abatimento a conceder não confere"},
    {36, u"36 – Abatimento a conceder já existente"},
    {37, u"37 – Código de protesto inválido"},
    {38, u"38 – Prazo de protesto inválido"},
    {39, u"39 – Protesto não permitido para o título"},
    {40, u"40 – Título com instrução de protesto já emitida"},
    {41, u"41 – Sustação ou cancelamento de protesto para título sem instrução de protesto"},
    {42, u"42 – Código de baixa ou devolução inválido"},
    {43, u"43 – Prazo de baixa ou devolução inválido"},
    {44, u"44 – Código da moeda inválido"},
    {45, u"45 – Nome do Pagador não informado"},
    {46, u"46 – Tipo ou número de inscrição do pagador inválido"},
    {47, u"47 – Endereço do pagador não informado"},
    {48, u"48 – CEP inválido"},
    {49, u"49 – CEP sem praça de cobrança"},
    {50, u"50 – CEP de banco correspondente"},
    {51, u"51 – CEP não pertence à unidade da federação"},
    {52, u"52 – Unidade da federação inválida"},
    {53, u"53 – Tipo ou número de inscrição do sacador avalista inválido"},
    {54, u"54 – Sacador avalista não informado"},
    {55, u"55 – Nosso número no banco correspondente não informado"},
    {56, u"56 – Código do banco correspondente não informado"},
    {57, u"57 – Código da multa inválido"},
    {58, u"58 – Data da multa inválida"},
    {59, u"59 – Valor ou percentual da multa inválido"},
    {60, u"60 – Movimento para título não cadastrado"},
    {61, u"61 – Alteração da agência cobradora inválida"},
    {62, u"62 – Tipo de impressão inválido"},
    {63, u"63 – Entrada de título já cadastrado"},
    {64, u"64 – Número da linha inválido"},
    {65, u"65 – Código do banco para débito inválido"},
    {66, u"66 – Agência, conta ou dígito para débito inválido"},
    {67, u"67 – Dados para débito incompatíveis com a emissão do bloqueto"},
    {88, u"88 – Arquivo em duplicidade"},
    {99, u"99 – Contrato inexistente"},
};

// The layout's own movement codes: no manual of the SICOOB's for these files is kept, and Banco do
// Brasil's own CNAB 240 puts other data in the same segments.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The kind of document as the layout codes it (no manual is kept), for the record only: the title
// keeps the host's.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"02"}, {u"LC", u"07"}, {u"RC", u"17"}, {u"NP", u"12"},
    {u"NS", u"20"}, {u"ND", u"19"}, {u"DS", u"04"}};

// Restores a field of the layout when a reader leaves, whatever way it leaves.
class RestauraTamanho {
 public:
  RestauraTamanho(int& campo, int valorFinal) : campo_(campo), valorFinal_(valorFinal) {}
  ~RestauraTamanho() { campo_ = valorFinal_; }
  RestauraTamanho(const RestauraTamanho&) = delete;
  RestauraTamanho& operator=(const RestauraTamanho&) = delete;

 private:
  int& campo_;
  int valorFinal_;
};

constexpr int kTamanhoNossoNumero = 7;

}  // namespace

// Its one family's table, CNAB 240.
TZuvoEspeciesDoc TZuvoBancoBrasilSICOOB::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoBrasilSICOOB::TZuvoBancoBrasilSICOOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 9;
  fpNome = u"Banco do Brasil";
  fpNumero = 1;
  fpTamanhoMaximoNossoNum = kTamanhoNossoNumero;
  fpTamanhoConta = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpNumeroCorrespondente = 756;
}

// --- Nosso número and barcode ------------------------------------------------------------------

std::u16string TZuvoBancoBrasilSICOOB::Convenio10() const {
  const std::u16string convenio = Trim(Cedente().Convenio());
  // The agreement names the beneficiary in the nosso número and the barcode: without it, or cut,
  // the bank could not tell whose title is paid.
  if (convenio.empty()) throw Exception(ZuvoStr(fpNome + u" requer que o Convênio do Cedente seja informado."));
  if (!SoDigitos(convenio))
    throw Exception(ZuvoStr(Format(u"%s: o convênio (pConvenio) \"%s\" não é só de dígitos: pontos, traços e letras "
                                   u"são recusados, não retirados",
                                   {fpNome, convenio})));
  if (SemZerosAEsquerda(convenio).size() > 10)
    throw Exception(ZuvoStr(Format(u"%s: o convênio (pConvenio) \"%s\" tem %d dígitos, mais de 10",
                                   {fpNome, convenio, static_cast<int64_t>(SemZerosAEsquerda(convenio).size())})));
  return PadLeft(SemZerosAEsquerda(convenio), 10, u'0');
}

std::u16string TZuvoBancoBrasilSICOOB::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // A number read from a return file is kept in 20 digits: its zeros in front are filling.
  const std::u16string numero = SemZerosAEsquerda(ZuvoTitulo.NossoNumero());
  if (numero.size() > static_cast<size_t>(kTamanhoNossoNumero))
    throw Exception(ZuvoStr(Format(u"%s: o nosso número \"%s\" tem mais de %d dígitos",
                                   {fpNome, ZuvoTitulo.NossoNumero(), kTamanhoNossoNumero})));
  return Convenio10() + PadLeft(numero, kTamanhoNossoNumero, u'0');
}

std::u16string TZuvoBancoBrasilSICOOB::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Modulo 11 with weights 9 down to 2; the digit is the remainder itself, 10 giving 0.
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorInicial(9);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetDocumento(FormataNossoNumero(ZuvoTitulo));
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  return resto == 10 ? u"0" : IntToStr(resto);
}

std::u16string TZuvoBancoBrasilSICOOB::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string carteira = PadRight(Trim(ZuvoTitulo.Carteira()), 2, u'0');
  if (carteira.size() != 2 || !SoDigitos(carteira))
    throw Exception(
        ZuvoStr(Format(u"%s: a carteira \"%s\" deve ter até 2 dígitos", {fpNome, ZuvoTitulo.CarteiraDigitada()})));
  // The agreement goes in ten digits, as in the nosso número, so that a shorter one still gives
  // the bank's 17-digit nosso número and a barcode of full length.
  const std::u16string corpo = IntToStrZero(fpAOwner->Numero(), 3) + u"9" +
                               CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + u"000000" +
                               FormataNossoNumero(ZuvoTitulo) + carteira;
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, static_cast<int64_t>(corpo.size()));
}

// --- Printed fields ----------------------------------------------------------------------------

std::u16string TZuvoBancoBrasilSICOOB::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return FormataNossoNumero(ZuvoTitulo);
}

std::u16string TZuvoBancoBrasilSICOOB::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" +
         ComDigito(NumeroImpresso(c.Conta(), u"Conta", 8), c.ContaDigito());
}

// --- Remittance records ------------------------------------------------------------------------

// The layout has no CNAB 400 title record: a file of header and trailer alone would be answered
// "OK" while no title reaches the bank.
void TZuvoBancoBrasilSICOOB::GerarRegistroTransacao400(TZuvoTitulo&, TStringList&) {
  throw Exception(
      Format(u"O %s para o SICOOB não tem registros de título no CNAB 400: gere a remessa em CNAB 240", {fpNome}));
}

// One batch without file header and trailer: its header, segments P and Q per title, its trailer.

std::u16string TZuvoBancoBrasilSICOOB::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(240);
  r.N(1, 3, fpNumeroCorrespondente)
      .L(4, 7, u"0000")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 16, u"0000000")
      .Brancos(17, 18)
      .NAgenciaConta(19, 22, c.Agencia(), u"Agência")
      .NCodigo(23, 29, Trim(c.CodigoTransmissao()), u"Código de transmissão")
      .NAgenciaConta(30, 40, c.Conta() + c.ContaDigito(), u"Conta")
      .Brancos(41, 70)
      .U(71, 100, TiraAcentos(c.NomeCedente()))
      .Brancos(101, 180)
      .N(181, 188, NumeroRemessa)
      .Data(189, 196, Now(), u"ddmmyyyy")
      .L(197, 207, u"00000000000")
      .Brancos(208, 240);
  return std::move(r).Texto();
}

std::u16string TZuvoBancoBrasilSICOOB::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  // Its segment P keeps blanks where FEBRABAN has the IOF.
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .iof = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  const int posicao = ZuvoBoleto().ListadeBoletos().IndexOf(&t);
  if (posicao < 0) throw Exception(ZuvoStr(u"O título não está na lista de boletos"));
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);

  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);

  // The segments carry interest and no fine: a fine written in the interest's place would reach
  // the bank as "no interest".
  if (t.PercentualMulta() > 0)
    throw EEncargoRecusado(ZuvoStr(Format(u"%s: a remessa CNAB 240 do SICOOB não tem campo para a multa; envie o título "
                                   u"sem multa",
                                   {fpNome})));
  // Interest with the code of its kind, an amount a day ("1") or a monthly rate ("2"), none "3";
  // another kind as the one it comes to exactly, or refused naming it.
  const bool juros = t.ValorMoraJuros() > Currency();
  const JurosRegistro valorJuros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = !juros ? u"3" : valorJuros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1";
  // The discount has no code: an amount up to its date, a percentage as the amount it comes to.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  // No protest date means no protest, and so does a write-off or the withdrawal of the protest,
  // whatever the title carried when it was registered. The days are calendar days, and days
  // above 99 do not fit and are refused, where the first two digits would have asked for another
  // term.
  const int diasProtesto = DiasProtestoRemessa(t);
  if (diasProtesto > 99)
    throw Exception(ZuvoStr(Format(u"%s: a data de protesto deve ficar de 0 a 99 dias após o vencimento", {fpNome})));
  if (diasProtesto > 0)
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                     t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome, u"protesto em dias corridos");

  auto inicio = [&](TRegistro& r, int sequencia, const char16_t* segmento) -> TRegistro& {
    return r.L(1, 8, u"00000003").N(9, 13, sequencia).L(14, 14, segmento).Brancos(15, 15).L(16, 17, movimento);
  };

  TRegistro p(240);
  inicio(p, 2 * posicao + 1, u"P")
      .Brancos(18, 40)
      .L(41, 57, FormataNossoNumero(t))
      .L(58, 58, u"9")
      .A(59, 60, especie)
      .L(61, 61, u"2")
      .Brancos(62, 62)
      .Direita(63, 77, t.SeuNumero())
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 106, u"000000")
      .L(107, 107, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Brancos(108, 109)
      .Data(110, 117, t.DataProcessamento(), u"ddmmyyyy")
      .L(118, 118, codigoJuros)
      .N(119, 133, valorJuros.digitos, u"Juros de mora")
      .L(134, 142, u"000000000")
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Brancos(166, 180)
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .Direita(196, 220, NumeroDocumentoQueCabe(t.NumeroDocumento(), 196, 220))
      .L(221, 221, diasProtesto == 0 ? u"0" : u"1")
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 227, BaixaFebraban(t, u"0000"))
      .L(228, 229, u"09")
      .L(230, 239, u"0000000000")
      .L(240, 240, u"0");

  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& a = s.SacadoAvalista();
  std::u16string endereco = LogradouroComNumero(s.Logradouro(), u", ", s.Numero(), 40);
  if (!s.Complemento().empty()) endereco += u", " + s.Complemento();
  const char16_t* tipoAvalista = a.Pessoa() == TZuvoPessoa::pFisica     ? u"01"
                                 : a.Pessoa() == TZuvoPessoa::pJuridica ? u"02"
                                                                        : u"09";
  // The guarantor's document goes left-aligned and zero-filled on the right, as the bank asks.
  // Only its digits (or an alphanumeric CNPJ's characters): a masked document would carry its
  // dots and be cut. The check of a scratch record, in the same columns, refuses one with other
  // letters or of more than 14 digits, as any document field.
  TRegistro(14, 156).DocumentoSeHouver(156, 169, a.CNPJCPF(), u"CNPJ/CPF do sacador avalista");
  std::u16string documentoAvalista = DocumentoLimpo(a.CNPJCPF());
  if (documentoAvalista.size() > 14) documentoAvalista.erase(0, documentoAvalista.size() - 14);
  documentoAvalista = PadRight(documentoAvalista, 14, u'0');

  TRegistro q(240);
  inicio(q, 2 * posicao + 2, u"Q")
      .L(18, 19, s.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(20, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .Direita(34, 73, s.NomeSacado())
      .Direita(74, 113, endereco)
      .Direita(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .Direita(137, 151, s.Cidade())
      .Direita(152, 153, s.UF())
      .L(154, 155, tipoAvalista)
      .L(156, 169, documentoAvalista)
      .A(170, 209, a.NomeAvalista())
      .Brancos(210, 240);

  return std::move(p).Texto() + u"\r\n" + std::move(q).Texto();
}

std::u16string TZuvoBancoBrasilSICOOB::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The list holds the header and one entry per title: two segments each, plus header and trailer.
  Currency total;
  TListadeBoletos& titulos = ZuvoBoleto().ListadeBoletos();
  for (int i = 0; i < titulos.Count(); ++i) total += titulos[i].ValorDocumento();
  TRegistro r(240);
  r.L(1, 8, u"00000005")
      .Brancos(9, 17)
      .N(18, 23, 2 * static_cast<int64_t>(ARemessa.Count()), u"Quantidade de registros")
      .Valor(24, 40, total, u"Valor total dos títulos")
      .L(41, 46, u"000000")
      .Brancos(47, 240);
  return std::move(r).Texto();
}

// --- Return reading ----------------------------------------------------------------------------

void TZuvoBancoBrasilSICOOB::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 1, 3, -1) != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não" + u"é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(header, 189, 196, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 158, 163, 0)));
  const std::u16string nome = Trim(LerCampo(header, 71, 100));

  // The beneficiary's document travels in the first detail. A file of the header alone tells
  // none, and leaves the beneficiary's as it is.
  const bool temDetalhe = ARetorno.Count() > 1;
  const std::u16string primeiro = temDetalhe ? ARetorno[1] : std::u16string();
  const bool pessoaFisica = LerInteiro(primeiro, 134, 135, 0) == 1;
  std::u16string documento = DocumentoLimpo(LerCampo(primeiro, 136, 149));
  // A CPF comes zero-filled to 14: compared with the beneficiary's 11 digits it would never match.
  if (pessoaFisica && documento.size() > 11 && SemZerosAEsquerda(documento).size() <= 11)
    documento = documento.substr(documento.size() - 11);

  ValidarDadosRetorno({}, {}, documento);

  // These are taken from the file when the host lets the beneficiary be read from it;
  // a blank field is no data and takes nothing away. Changed on a copy and replaced whole, so a
  // document that fails its check leaves the beneficiary as it was; the person kind comes
  // first, since it tells whether the document is checked as CPF or CNPJ.
  TZuvoCedente cedente = Cedente();
  if (temDetalhe) cedente.SetTipoInscricao(pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  if (!nome.empty()) cedente.SetNomeCedente(nome);
  if (!documento.empty()) DefineCNPJCPFCedenteRetorno(cedente, documento);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  // Segment T carries the nosso número in 20 digits; it is taken whole while the file is read.
  RestauraTamanho maximo(fpTamanhoMaximoNossoNum, kTamanhoNossoNumero);
  fpAOwner->SetTamanhoMaximoNossoNum(20);

  // A segment T opens a title and the segment U after it completes it; segments before the
  // first T have no title. Other segments are optional records this reader does not know: read
  // as a U they would overwrite the amounts with columns of another meaning, so they are skipped.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      // The wallet first: the maximum size of the nosso número may depend on it.
      t.SetCarteira(LerCampo(linha, 58, 59));
      // Segment P gives the bank the agreement in front of the number (FormataNossoNumero), and the
      // bank answers the field as it got it: the title takes its own number, not the agreement's
      // digits with it, which no barcode can carry.
      const std::u16string campo = PadLeft(Trim(LerCampo(linha, 38, 57)), 20, u'0');
      const std::u16string convenio = Convenio10();
      const size_t numero = campo.size() - kTamanhoNossoNumero;
      if (campo.size() == 20 && campo.compare(numero - convenio.size(), convenio.size(), convenio) == 0 &&
          campo.find_first_not_of(u'0') >= numero - convenio.size()) {
        fpAOwner->SetTamanhoMaximoNossoNum(kTamanhoNossoNumero);
        t.SetNossoNumero(campo.substr(numero));
        fpAOwner->SetTamanhoMaximoNossoNum(20);
      } else {
        t.SetNossoNumero(LerCampo(linha, 38, 57));
      }
      // The bank answers at 60-74 what segment P gave it at 63-77, the seu número, and at 106-130
      // what P gave at 196-220, the document number: read the other way round, the host's key
      // for the return came back blank. Both are aligned right in segment P.
      t.SetSeuNumero(Trim(LerCampo(linha, 60, 74)));
      if (const TDateTime vencimento = LerData(linha, 75, 82, u"ddmmyyyy"); vencimento != 0)
        t.SetVencimento(vencimento);
      t.SetValorDocumento(LerValor(linha, 83, 97));
      t.SetNumeroDocumento(Trim(LerCampo(linha, 106, 130)));
      t.SetValorDespesaCobranca(LerValor(linha, 200, 214));
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      for (int col = 215; col <= 223; col += 2) {
        const std::u16string motivo = LerCampo(linha, col, col + 1);
        if (Trim(motivo).empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(motivo, 1, 2, 0))));
      }
    } else if (segmento == u"U" && titulo != nullptr) {
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      if (const TDateTime data = LerData(linha, 138, 145, u"ddmmyyyy"); data != 0) t.SetDataOcorrencia(data);
      if (const TDateTime data = LerData(linha, 146, 153, u"ddmmyyyy"); data != 0) t.SetDataCredito(data);
    }
  }
}

// --- Code tables -------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBrasilSICOOB::CodOcorrenciaToTipo(int CodOcorrencia) {
  const CodigoTipo* achado = PorCodigo(kOcorrencias, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoBrasilSICOOB::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kOcorrencias, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TZuvoBancoBrasilSICOOB::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoBrasilSICOOB::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(kDescricoes, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

std::u16string TZuvoBancoBrasilSICOOB::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                    int CodMotivo) {
  std::span<const CodigoTexto> motivos;
  switch (TipoOcorrencia) {
    case toRetornoBaixado:
    case toRetornoBaixaSolicitada: motivos = kMotivosBaixa; break;
    case toRetornoComandoRecusado: motivos = kMotivosRecusa; break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio: motivos = kMotivosLiquidacao; break;
    case toRetornoRegistroConfirmado: motivos = kMotivosEntrada; break;
    default: return {};
  }
  const char16_t* texto = Texto(motivos, CodMotivo);
  return texto ? std::u16string(texto) : std::u16string();
}

// Its one family, CNAB 240.
TZuvoInstrucoesRemessa TZuvoBancoBrasilSICOOB::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoBrasilSICOOB::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"221 a 223"; }

}  // namespace tavro

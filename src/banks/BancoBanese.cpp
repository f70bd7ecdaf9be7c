#include "banks/BancoBanese.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "banks/BancoBanestes.h"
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

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// No Banese manual is kept. The CNAB 400 detail's instructions are its Part's table.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"20"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The CNAB 240 segments are FEBRABAN's, whose Part gives them no movement table: FEBRABAN's C004,
// less the codes whose datum no segment the layout writes carries (19 the receipt's time limit, 30
// the payer's occurrence, 33 a credit split, 44 the collection contract, 45 and 46 a negative
// listing, 48 and 49 the least and most amount to pay).
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarMulta, u"14"},
    {toRemessaDispensarMulta, u"15"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaDispensarPrazoLimiteRecebimento, u"20"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21"},
    {toRemessaAlterarControleParticipante, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35"},
    {toRemessaCancelarInstrucaoProtesto, u"41"},
    {toRemessaAlterarEspecieTitulo, u"42"},
    {toRemessaAlteracaoValorNominal, u"47"},
};

constexpr CodigoTexto kCanaisLiquidacao[] = {
    {2, u"Casa Lotérica"},
    {3, u"Agências CAIXA"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Internet Banking"},
    {7, u"Correspondente Bancário"},
    {8, u"Em Cartório"},
};

// --- Return occurrences ---------------------------------------------------------------------------

// No manual of the bank is kept: the layout's table, Banestes' codes of both families.
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoSegundaViaInstrumentoProtesto},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio},
    {23, toRetornoEncaminhadoACartorio},
    // The title comes back from the notary and stays in the wallet: no refusal of anything.
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoAlteracaoSeuNumero},
    {42, toRetornoRecebimentoInstrucaoAlterarDados},
    {43, toRetornoAlterarSacadorAvalista},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    // "Instrução de Protesto Processada": the protest instruction carried out, which does not say
    // that the notary protested the title.
    {98, toRetornoConfInstrucaoProtesto},
    {99, toRetornoRemessaRejeitada},
};

// The payer's, the credit sharing's and the automatic debit's occurrences exist only in the bank's
// CNAB 240 files.
constexpr CodigoTipo kRetorno240[] = {
    {29, toRetornoOcorrenciasDoSacado},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
};

constexpr CodigoTexto kDescricaoComum[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira - Entrada"},
    {5, u"05-Transferencia Carteira - Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Título em Carteira(Em Ser)"},
    {12, u"12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, u"13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, u"14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, u"17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, u"19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, u"20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, u"21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, u"22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, u"23-Remessa a Cartório"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {30, u"30-Alteração de Outros Dados Rejeitada"},
    {40, u"40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, u"42-Confirmação da Alteração dos Dados do Sacado"},
    {43, u"43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, u"51-Título DDA Reconhecido pelo Sacado"},
    {52, u"52-Título DDA Não Reconhecido pelo Sacado"},
    {53, u"53-Título DDA Recusado pela CIP"},
    {98, u"98-Instrução de Protesto Processada"},
    {99, u"99-Remessa Rejeitada"},
};

constexpr CodigoTexto kDescricao240[] = {
    {29, u"29-Ocorrência do Sacado"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, u"35-Confirmação do Cancelamento do Débito Automático Agendado"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, {}, kRetornoComum, kDescricao240, {}, kDescricaoComum};

// A dd/mm/yy date of a return line from its day, month and year columns: false when the columns
// hold zeros (no date given); a text that is no date reads as 0.
bool DataCurta(const std::u16string& linha, int dia, int mes, int ano, TDateTime& data) {
  const std::u16string texto = LerCampo(linha, dia, dia + 1) + u"/" + LerCampo(linha, mes, mes + 1) + u"/" +
                               LerCampo(linha, ano, ano + 1);
  if (texto == u"00/00/00") return false;
  data = StringToDateTimeDef(texto, 0, u"DD/MM/YY");
  return true;
}

// The same for a date a payment carries (its due date): one that is no date is damage, and fails
// naming the line's columns.
bool DataCurtaEstrita(const std::u16string& linha, int dia, int mes, int ano, TDateTime& data) {
  const std::u16string texto = LerCampo(linha, dia, dia + 1) + u"/" + LerCampo(linha, mes, mes + 1) + u"/" +
                               LerCampo(linha, ano, ano + 1);
  if (texto == u"00/00/00") return false;
  try {
    data = LerData(texto, 1, 8, u"dd/mm/yy");
  } catch (const ECampoRetorno&) {
    LeituraRetorno::FalhaTexto(LerCampo(linha, dia, ano + 1), u"'%s' is not a valid date");
  }
  return true;
}

// The last `n` characters of a text (all of it when shorter).
std::u16string Ultimos(const std::u16string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

}  // namespace

// The CNAB 240 segment P takes FEBRABAN's kinds up to CPR. The CNAB 400 detail's 148-149 hold
// the kind of boleto (01, or 21 where the bank prints it), as the Part writes them: it carries no
// kind of document.
TZuvoEspeciesDoc TZuvoBancoBanese::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return EspeciesFebraban240();
  return {};
}

TZuvoInstrucoesRemessa TZuvoBancoBanese::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

std::u16string_view TZuvoBancoBanese::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160";
}

TZuvoBancoBanese::TZuvoBancoBanese(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"Banese";
  fpNumero = 47;
  fpTamanhoMaximoNossoNum = 9;
  fpTamanhoAgencia = 2;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
}

// The CNAB 400 detail gives the wallet one digit where CNAB 240 gives it two: under CNAB 400 a
// wallet of two got a boleto the remittance then refused.
void TZuvoBancoBanese::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  CodigoCarteiraDeUmDigito(ZuvoTitulo, NumeroDaCarteira(ZuvoTitulo), true);
}

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBancoBanese::NossoNumero8(const TZuvoTitulo& ZuvoTitulo) {
  return TZuvoBancoBanestes::DigitosASBACE(Trim(ZuvoTitulo.NossoNumero()), 8, u"Nosso Número", fpNome);
}

std::u16string TZuvoBancoBanese::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The agency takes part in the digit, so the same number at two agencies is two titles.
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(NumeroObrigatorio(Cedente().Agencia(), 3, u"Agência", u"nosso número") +
                         NossoNumero8(ZuvoTitulo));
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoBanese::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return NossoNumero8(ZuvoTitulo) + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoBanese::DigitoContaCodigoBarras() const {
  const std::u16string digito = Trim(Cedente().ContaDigito());
  if (digito.size() != 1)
    throw Exception(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido: o %s compõe o código de barras com a conta e um "
                           u"dígito",
                           {digito, fpNome}));
  return NumeroObrigatorio(digito, 1, u"Dígito da conta");
}

std::u16string TZuvoBancoBanese::CalcularCampoASBACE(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string conta = Trim(c.Conta());
  if (conta.empty()) throw Exception(ZuvoStr(u"Conta do cedente (pConta) não informada"));
  const std::u16string digito = DigitoContaCodigoBarras();
  // The account takes 8 digits and its digit the ninth: an account of 9 significant digits is
  // refused rather than losing its digit.
  const std::u16string agencia = NumeroObrigatorio(c.Agencia(), 2, u"Agência");
  const std::u16string contaOito = NumeroObrigatorio(conta, 8, u"Conta");
  return TZuvoBancoBanestes::ChaveASBACE(agencia + contaOito + digito + MontarCampoNossoNumero(ZuvoTitulo) +
                                         IntToStrZero(fpNumero, 3));
}

std::u16string TZuvoBancoBanese::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  fASBACE = CalcularCampoASBACE(ZuvoTitulo);
  return fASBACE;
}

std::u16string TZuvoBancoBanese::ASBACE() const { return TZuvoBancoBanestes::AgruparASBACE(fASBACE); }

std::u16string TZuvoBancoBanese::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return OnlyNumber(ZuvoTitulo.NossoNumero());
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBanese::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + u"/" + NumeroObrigatorio(c.Conta(), 8, u"Conta", TRegistro::kBoleto) + c.ContaDigito();
}

// --- Required beneficiary data ------------------------------------------------------------------

void TZuvoBancoBanese::EhObrigatorioAgenciaDV() {}

void TZuvoBancoBanese::EhObrigatorioContaDV() {}

void TZuvoBancoBanese::EhObrigatorioDadosCodigoBarras() { DigitoContaCodigoBarras(); }

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBanese::Conta400() { return Trim(Cedente().Conta()); }

void TZuvoBancoBanese::GerarRegistroHeader400(int, TStringList& ARemessa) {
  TZuvoBancoBanestes::GerarHeader400ASBACE(*this, Conta400(), ARemessa);
}

void TZuvoBancoBanese::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoBancoBanestes::TCampos400ASBACE campos;
  campos.Conta = Conta400();
  // The account is refused in its own columns before the nosso número, whose key carries it, fails
  // on it in words that name no field.
  TRegistro(11, 18).NAgenciaConta(18, 28, campos.Conta, u"Conta");
  campos.NossoNumero = MontarCampoNossoNumero(ZuvoTitulo);
  campos.Instrucao = CodigoInstrucaoRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  campos.Especie = u"01";
  campos.TipoJuros = u"9";
  int64_t carteira;
  if (!TryStrToInt64(Trim(ZuvoTitulo.Carteira()), carteira)) carteira = 0;
  TRegistro codigoCarteira(1, 108);
  codigoCarteira.N(108, 108, carteira, u"Carteira");
  campos.Carteira = std::move(codigoCarteira).Texto();
  TZuvoBancoBanestes::GerarDetalhe400ASBACE(*this, ZuvoTitulo, campos, aRemessa);
}

void TZuvoBancoBanese::GerarRegistroTrailler400(TStringList& ARemessa) {
  TZuvoBancoBanestes::GerarTrailler400ASBACE(ARemessa);
}

void TZuvoBancoBanese::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBancoBanestes::LerRetorno400ASBACE(
      *this, ARetorno,
      {.PosicaoMotivos = 378, .QuantidadeMotivos = 4, .ContaPorValor = true});
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBanese::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  std::u16string inscricao;
  switch (c.TipoInscricao()) {
    case TZuvoPessoa::pFisica: inscricao = u"1"; break;
    case TZuvoPessoa::pJuridica: inscricao = u"2"; break;
    default:
      throw Exception(Format(u"Tipo de inscrição do cedente \"%s\" sem código no CNAB 240 do %s: informe pFisica "
                             u"ou pJuridica",
                             {EnumName(c.TipoInscricao()), fpNome}));
  }
  const TDateTime agora = Now();
  // A file that failed halfway left its counts behind; every file starts from its first title.
  fValorTotalDocs = Currency();
  fQtRegLote = fRegLote = 0;

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpAOwner->Numero())
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(33, 52, c.Convenio(), u"Convênio")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      // Banese gives its agencies no check digit: the layout writes 0 where the host has none.
      .NCodigo(58, 58, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .NObrigatorio(71, 71, c.ContaDigito(), u"Dígito da conta")
      .Brancos(72, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"BANESE")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"101")
      .L(167, 171, u"00000")
      .Brancos(172, 191)
      .Direita(192, 211, ZuvoBoleto().Homologacao() ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO")
      .Brancos(212, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpAOwner->Numero())
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .L(14, 16, u"060")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(34, 53, c.Convenio(), u"Convênio")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .NCodigo(59, 59, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .NObrigatorio(72, 72, c.ContaDigito(), u"Dígito da conta")
      .Brancos(73, 73)
      .Direita(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoBanese::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  const std::u16string nossoNumero = Trim(t.NossoNumero()).empty() ? std::u16string() : FormataNossoNumero(t);
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  // Every segment takes the next record number of the batch.
  int sequencia = fQtRegLote;

  // FEBRABAN's codes: interest "1" a day, "2" a monthly rate, another kind as the one it comes to
  // exactly; the three discounts in one unit, each with the code of its kind; a protest in
  // calendar ("1") or business days ("2"); a write-off only where the title asks one. A code of
  // the host's own goes with the interest as the host gave it.
  const JurosRegistro jurosRegistro =
      JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoMora = CodigoJurosFebraban(t, jurosRegistro).substr(0, 1);
  const std::array<DescontoRegistro, 3> descontos = DescontosFebraban(t, 2, fpNome);
  const int diasProtesto = DiasProtestoRemessa(t);
  if (diasProtesto > 99)
    throw Exception(
        Format(u"Protesto em %d dias após o vencimento: o registro comporta no máximo 99 dias", {diasProtesto}));
  const bool multa = t.PercentualMulta() > 0;
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);

  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpAOwner->Numero())
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++sequencia, u"Sequencial do registro no lote")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .A(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  // Every digit of the nosso número goes: none is dropped to fit a shorter field.
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .NCodigo(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .NObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .NDigitos(38, 57, nossoNumero, u"Nosso Número")
      .L(58, 58, u"1")
      .L(59, 59, u"1")
      .L(60, 60, u"1")
      .L(61, 61, u"2")
      .L(62, 62, u"2")
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .Brancos(106, 106)
      .Direita(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .A(118, 118, codigoMora)
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, !t.CodigoMora().empty() ? t.ValorMoraJuros().CentsHalfEven() : jurosRegistro.digitos,
         u"Juros de mora")
      .N(142, 142, CodigoDescontoFebraban(descontos[0]))
      // A discount without its date runs to the due date.
      .Data(143, 150, DataDescontoFebraban(descontos[0]), u"ddmmyyyy")
      .N(151, 165, descontos[0].digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .N(196, 220, t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero())
      .L(221, 221, CodigoProtestoFebraban(t))
      .N(222, 223, diasProtesto, u"Dias para protesto")
      .L(224, 227, BaixaFebraban(t, u"2000"))
      .L(228, 229, u"09")
      .L(230, 239, u"0000000000")
      .L(240, 240, u"1");

  const TZuvoPessoa pessoaAvalista = avalista.Pessoa();
  TRegistro q = segmento(u'Q');
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .Direita(34, 73, s.NomeSacado())
      .Direita(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .Direita(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .Direita(137, 151, s.Cidade())
      .Direita(152, 153, s.UF())
      .L(154, 154,
         avalista.NomeAvalista().empty()             ? u"0"
         : pessoaAvalista == TZuvoPessoa::pJuridica ? u"2"
                                                     : u"1")
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .Direita(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Zeros(213, 232)
      .Brancos(233, 240);

  TRegistro r = segmento(u'R');
  DescontosSegmentoR(r, descontos);
  r.L(66, 66, !multa ? u"0" : t.MultaValorFixo() ? u"1" : u"2")
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, valorMulta, u"Multa")
      .Brancos(90, 99)
      .Brancos(100, 139)
      .Brancos(140, 179)
      .Brancos(180, 199)
      .L(200, 207, u"00000000")
      .L(208, 210, u"000")
      .L(211, 215, u"00000")
      .L(216, 216, u"0")
      .Zeros(217, 228)
      .Brancos(229, 229)
      .Brancos(230, 230)
      .L(231, 231, u"0")
      .Brancos(232, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
  // Counted only once every segment is written: a refused title counts nowhere.
  ++fRegLote;
  fQtRegLote = sequencia;
  fValorTotalDocs += t.ValorDocumento();
  return texto;
}

std::u16string TZuvoBancoBanese::GerarRegistroTrailler240(TStringList&) {
  TRegistro lote(240);
  lote.N(1, 3, fpAOwner->Numero())
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, fQtRegLote + 2, u"Registros do lote")
      .N(24, 29, fRegLote, u"Quantidade de títulos")
      .Valor(30, 46, fValorTotalDocs, u"Valor total dos títulos")
      .L(47, 52, u"000000")
      .Zeros(53, 69)
      .L(70, 75, u"000000")
      .Zeros(76, 92)
      .L(93, 98, u"000000")
      .Zeros(99, 115)
      .Brancos(116, 123)
      .Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpAOwner->Numero())
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, fQtRegLote + 4, u"Registros do arquivo")
      .L(30, 35, u"000000")
      .Brancos(36, 240);

  fValorTotalDocs = Currency();
  fQtRegLote = fRegLote = 0;
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

void TZuvoBancoBanese::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerCampo(cabecalho, 1, 3) != IntToStrZero(fpNumero, 3))
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
  if (ARetorno.Count() < 2)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno: falta o header do lote."));
  const std::u16string& lote = ARetorno[1];

  const std::u16string nome = Trim(LerCampo(cabecalho, 73, 102));
  const std::u16string agencia = Trim(LerCampo(cabecalho, 53, 57));
  // The account in the file header's twelve places and its digit after them, where the
  // remittance's header writes them.
  const std::u16string conta = RemoveZerosEsquerda(Trim(LerCampo(cabecalho, 59, 70)));
  const std::u16string contaDigito = LerCampo(cabecalho, 71, 71);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));
  TDateTime data;
  if (DataCurta(lote, 192, 194, 198, data)) boleto.SetDataArquivo(data);
  if (DataCurta(lote, 200, 202, 206, data)) boleto.SetDataCreditoLanc(data);

  TZuvoCedente cedente = Cedente();
  const std::u16string documento = cedente.TipoInscricao() == TZuvoPessoa::pJuridica
                                       ? Ultimos(Trim(LerCampo(lote, 19, 33)), 14)
                                       : Ultimos(Trim(LerCampo(lote, 23, 33)), 11);
  ValidarDadosRetorno(agencia, conta + contaDigito, documento, true);

  if (boleto.LeCedenteRetorno()) {
    // Changed on a copy and replaced whole: a document the validator refuses leaves the
    // beneficiary as it was. The person kind first, since it tells the validator whether the
    // document is a CPF or a CNPJ.
    cedente.SetTipoInscricao(LerCampo(lote, 18, 18) == u"1" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(Trim(LerCampo(cabecalho, 58, 58)));
    cedente.SetConta(conta);
    cedente.SetContaDigito(contaDigito);
    cedente.SetCodigoCedente(conta + contaDigito);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();

  // Every detail to the end of the file, whether or not trailers follow.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      const std::u16string ocorrencia = LerCampo(linha, 16, 17);
      t.SetSeuNumero(Trim(LerCampo(linha, 106, 130)));
      t.SetNumeroDocumento(LerCampo(linha, 59, 69));
      DefineOcorrenciaRetorno(t, ocorrencia);
      t.Sacado().SetNomeSacado(LerCampo(linha, 149, 188));
      if (TDateTime vencimento; DataCurtaEstrita(linha, 74, 76, 80, vencimento)) t.SetVencimento(vencimento);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      // The bank answers the nosso número in the field segment P gives it, where the writer puts
      // all its digits: read at 42-56 after a wallet at 40-41 it lost its last digit and gave a
      // wallet of zeros. Segment P carries no wallet (58 is a constant), so the title has none
      // from the return. Zeros in front of the field are no digits of the number.
      std::u16string nosso = LerCampo(linha, 38, 57);
      ConfereNossoNumeroRetorno(nosso);
      nosso = OnlyNumber(nosso);
      nosso.erase(0, std::min(nosso.find_first_not_of(u'0'), nosso.size()));
      t.SetNossoNumero(nosso);

      if (ocorrencia == u"06" || ocorrencia == u"09" || ocorrencia == u"17") {
        t.SetCodigoLiquidacao(LerCampo(linha, 214, 215));
        t.SetCodigoLiquidacaoDescricao(
            CodigoLiquidacao_Descricao(static_cast<int>(LerInteiro(t.CodigoLiquidacao(), 1, 2, 0))));
        const int64_t forma = LerInteiro(linha, 216, 217, 0);
        t.Liquidacao().SetFormaPagto(forma == 1 ? u"Dinheiro" : forma == 2 ? u"Cheque" : u"");
      }
      if (Trim(t.SeuNumero()).find_first_not_of(u'0') == std::u16string::npos) {
        t.SetSeuNumero(t.NossoNumero());
        t.SetNumeroDocumento(t.NossoNumero());
      }
      if (ocorrencia == u"02" || ocorrencia == u"03" || ocorrencia == u"26" || ocorrencia == u"30") {
        if (const int64_t motivo = LerInteiro(linha, 214, 215, 0); motivo != 0) {
          t.MotivoRejeicaoComando().Add(IntToStr(motivo));
          t.DescricaoMotivoRejeicaoComando().Add(
              CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(motivo)));
        }
      }
      const int64_t banco = LerInteiro(linha, 97, 99, -1);
      t.Liquidacao().SetBanco(static_cast<int>(banco == 0 ? fpNumero : banco));
      t.Liquidacao().SetAgencia(LerCampo(linha, 100, 104));
      t.Liquidacao().SetOrigem({});
    } else if (segmento == u"U" && titulo != nullptr) {
      TZuvoTitulo& t = *titulo;
      if (LerInteiro(linha, 138, 143) != 0) t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      if (LerInteiro(linha, 146, 151) != 0) t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorPago(LerValor(linha, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
    } else if (segmento == u"W" && titulo != nullptr) {
      // An optional record: a blank reason reads "00", and one that is no number is kept without
      // a text rather than stopping the file.
      TZuvoTitulo& t = *titulo;
      std::u16string motivo = LerCampo(linha, 29, 30);
      if (Trim(motivo).empty()) motivo = u"00";
      t.MotivoRejeicaoComando().Add(motivo);
      int64_t codigo;
      if (TryStrToInt64(motivo, codigo))
        t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(
            CodOcorrenciaToTipo(static_cast<int>(LerInteiro(linha, 16, 17, 0))), static_cast<int>(codigo)));
    }
  }
}

std::u16string TZuvoBancoBanese::CodigoLiquidacao_Descricao(int CodLiquidacao) {
  const char16_t* texto = Texto(kCanaisLiquidacao, CodLiquidacao);
  return texto ? ZuvoStr(texto) : std::u16string();
}

// --- Code tables --------------------------------------------------------------------------------

bool TZuvoBancoBanese::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

TZuvoTipoOcorrencia TZuvoBancoBanese::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoBanese::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBanese::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBanese::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoBanese::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // Banese keeps a part of each Banestes group: the codes from `de` to `ate`.
  char16_t grupo;
  int de, ate;
  switch (TipoOcorrencia) {
    // The list of the refused entry serves the refused instruction and change of data (26 and 30),
    // whose reasons the CNAB 240 return carries beside the entry's.
    case toRetornoEntradaRejeitadaCarne:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: grupo = u'A'; de = 1; ate = 68; break;
    case toRetornoBaixado: grupo = u'B'; de = 9; ate = 15; break;
    case toRetornoLiquidado: grupo = u'B'; de = 1; ate = 8; break;
    case toRetornoTarifaOcorrencias: grupo = u'C'; de = 1; ate = 20; break;
    default: return {};
  }
  const char16_t* texto =
      CodMotivo >= de && CodMotivo <= ate ? Texto(TZuvoBancoBanestes::TabelaMotivos(grupo), CodMotivo) : nullptr;
  if (texto) return ZuvoStr(texto);
  return IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
}

}  // namespace tavro

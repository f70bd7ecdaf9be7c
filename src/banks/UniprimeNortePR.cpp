#include "banks/UniprimeNortePR.h"

#include "banks/BancoBradesco.h"
#include "banks/BancoBradescoSICOOB.h"
#include "banks/BancoCresolSCRS.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// No manual of the bank is kept: the layout's own table of kinds of document.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"},
    {u"LC", u"10"}, {u"ND", u"11"}, {u"DS", u"12"}, {u"Outros", u"99"},
};

// No manual of the bank is kept: the codes the layout's detail writes in 109-110 and those its
// table reads back (22, 68 and 69 besides), 18, 19 and 31 also under the kinds of the component
// that name the same instruction.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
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
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaAlterarValorTitulo, u"20"},
    {toRemessaTransfCessaoCreditoIDProd10, u"22"},
    {toRemessaTransferenciaCarteira, u"23"},
    {toRemessaDevTransferenciaCarteira, u"24"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAcertarRateioCredito, u"68"},
    {toRemessaCancelarRateioCredito, u"69"},
};

bool C240(TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoUniprimeNortePR::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoUniprimeNortePR::TZuvoUniprimeNortePR(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 1;
  fpNome = u"SISPRIME";
  fpNumero = 84;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoUniprimeNortePR::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

std::u16string TZuvoUniprimeNortePR::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), fpNome);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoUniprimeNortePR::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoUniprimeNortePR::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + ComDigito(c.Conta(), c.ContaDigito());
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoUniprimeNortePR::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NObrigatorio(27, 46, c.CodigoCedente(), u"Código do cedente")
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, fpNome)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 108)
      .L(109, 110, u"MX")
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

std::u16string TZuvoUniprimeNortePR::InstrucaoProtesto(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  int64_t instrucao = StrToInt64Def(Trim(t.Instrucao1()), 0);
  if (instrucao == 0) {
    // The protest the title's instruction asks: none beside a write-off or a withdrawal of the
    // protest, whatever the registration carried.
    if (DiasProtestoRemessa(t) < 1) instrucao = t.DiasDeNegativacao() < 1 ? 3 : 7;
    else instrucao = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos ? 1 : 2;
    // One instruction asks the protest or the negative listing: the other would be lost.
    if (instrucao != 7 && t.DiasDeNegativacao() > 0)
      throw EEncargoRecusado(Format(u"O SISPRIME não recebe a negativação em %d dias junto do protesto: a instrução do registro "
                             u"(posições 157 a 160) pede um ou outro",
                             {t.DiasDeNegativacao()}));
  }
  // Instruction 7 counts the negative listing's days as calendar days.
  if (instrucao == 7)
    ExigePrazoAceito(u"Negativação", t.TipoDiasNegativacao(), t.DiasDeNegativacao(),
                     t.TipoDiasNegativacao() == TZuvoTipoDiasIntrucao::diCorridos, u"SISPRIME",
                     u"negativação em dias corridos");
  // Counted from the due date: a date before it gives a negative count, refused below.
  auto dias = [&t](TDateTime data) {
    return static_cast<int64_t>(data) - static_cast<int64_t>(t.Vencimento());
  };
  int64_t prazo = 0;
  switch (instrucao) {
    case 1: prazo = dias(t.DataProtesto()); break;
    case 2:
      prazo = t.DataProtesto() >= t.Vencimento() ? WorkingDaysBetween(t.Vencimento(), t.DataProtesto()) : -1;
      break;
    case 7: prazo = dias(t.DataNegativacao()); break;
    case 3:
    case 99: break;
    default: instrucao = 0; break;
  }
  if ((instrucao == 1 || instrucao == 2 || instrucao == 7) && (prazo < 5 || prazo > 55))
    throw Exception(ZuvoStr(u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
  return IntToStrZero(instrucao, 2) + IntToStrZero(prazo, 2);
}

void TZuvoUniprimeNortePR::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  ExigeMultaDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  std::u16string nossoNumero, digito;
  cresol::NossoNumeroRemessa(*this, t, nossoNumero, digito);
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .iof = true, .instrucao3 = true});
  // The field holds a percentage only: a fixed fine goes as the rate it comes to, where that rate
  // gives the same amount back.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // Interest as an amount a day and the discount as an amount up to its date, as in Bradesco's
  // record: another kind goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const int sequencia = aRemessa.Count() + 1;

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Brancos(2, 20)
      .L(21, 21, u"0")
      .NCodigo(22, 24, Trim(t.Carteira()), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta")
      .CodigoObrigatorio(37, 37, c.ContaDigito(), u"Dígito da conta")
      .A(38, 62, t.SeuNumero())
      .N(63, 65, fpNumero)
      .L(66, 66, t.PercentualMulta() > 0 ? u"2" : u"0")
      .N(67, 70, multa, u"Percentual de multa")
      .NDigitos(71, 81, nossoNumero, u"Nosso Número")
      .A(82, 82, digito)
      .Brancos(83, 92)
      .L(93, 93, t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u"2" : u"1")
      .Brancos(94, 108)
      .N(109, 110, CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Brancos(140, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .N(157, 160, InstrucaoProtesto(t))
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Brancos(193, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, bradesco400::TipoPessoa(s.Pessoa(), u"99"))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .Brancos(315, 326)
      .N(327, 334, bradesco::CEPSacado(s))
      .A(335, 354, s.Bairro())
      .A(355, 392, s.Cidade())
      .A(393, 394, s.UF())
      .N(395, 400, sequencia, u"Sequência do registro");
  const std::u16string detalhe = UpperCase(std::move(r).Texto());

  // Every message line has its place here, the first included.
  const TStringList& m = t.Mensagem();
  std::u16string mensagens;
  if (m.Count() >= 1) {
    auto linha = [&m](int i) { return i < m.Count() ? m[i] : std::u16string(); };
    TRegistro r2(400);
    r2.L(1, 1, u"2")
        .A(2, 81, linha(0))
        .A(82, 161, linha(1))
        .A(162, 241, linha(2))
        .A(242, 321, linha(3))
        .Brancos(322, 394)
        .N(395, 400, sequencia + 1, u"Sequência do registro");
    mensagens = UpperCase(std::move(r2).Texto());
  }
  aRemessa.Add(detalhe);
  if (!mensagens.empty()) aRemessa.Add(mensagens);
}

std::u16string TZuvoUniprimeNortePR::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry headers and trailers only, an
  // empty line for every title and counts of records that are not there, while the remittance
  // answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

void TZuvoUniprimeNortePR::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequência do registro");
  ARemessa.Add(std::move(r).Texto());
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoUniprimeNortePR::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // The bank answers with the company code the remittance's header sent, the beneficiary code:
  // compared with the agreement, a beneficiary whose agreement is not its code could not read the
  // return of its own remittance.
  cresol::LerRetorno400(*this, ARetorno, PadLeft(Cedente().CodigoCedente(), 20, u'0'), true);
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoUniprimeNortePR::CodOcorrenciaToTipo(int CodOcorrencia) {
  return ocorrenciasbradesco::Tipo(C240(*this), CodOcorrencia);
}

std::u16string TZuvoUniprimeNortePR::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Codigo(C240(*this), TipoOcorrencia);
}

std::u16string TZuvoUniprimeNortePR::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Descricao(C240(*this), TipoOcorrencia);
}

std::u16string TZuvoUniprimeNortePR::DescricaoDoCodigo(int codigo) {
  return ocorrenciasbradesco::DescricaoDoCodigo(C240(*this), codigo);
}

std::u16string TZuvoUniprimeNortePR::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return DescricaoMotivoUniprimeNortePR(TipoOcorrencia, CodMotivo);
}

// --- Instructions after registration -------------------------------------------------------------

// The one family the layout writes, CNAB 400.
TZuvoInstrucoesRemessa TZuvoUniprimeNortePR::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoUniprimeNortePR::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160"; }

}  // namespace tavro

#include "core/titulo.h"

#include <cmath>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/descricao_por_codigo.h"
#include "core/registro.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

void RaiseListIndexError(int index) {
  throw Exception(Format(u"List index out of bounds (%d)", {index}));
}

namespace {

// Two occurrence codes are the same when they are the same number ("6" and "06"), or the same text.
bool MesmoCodigo(const std::u16string& a, const std::u16string& b) {
  int64_t na, nb;
  if (TryStrToInt64(a, na) && TryStrToInt64(b, nb)) return na == nb;
  return a == b;
}

// The bank's code for a kind; empty where the layout has none (some refuse to answer one).
std::u16string CodigoDoTipo(TZuvoBanco& banco, TZuvoTipoOcorrencia tipo) {
  try {
    return Trim(banco.TipoOcorrenciaToCod(tipo));
  } catch (const Exception&) {
    return {};
  }
}

}  // namespace

bool TipoOcorrenciaLiquidacao(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  switch (tipo) {
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor:
    case toRetornoLiquidadoOnLine:
    case toRetornoLiquidadoParcialmente:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro:
    case toRetornoLiquidadoTituloDescontado:
    case toRetornoBaixaPorTerSidoLiquidado:
    case toRetornoBaixaLiquidadoEdital:
    case toRetornoBaixaCreditoCCAtravesSispag:
    case toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp:
      return true;
    default:
      return false;
  }
}

void TZuvoOcorrencia::SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  fTipo = tipo;
  std::u16string lido = Trim(std::u16string(codigo));
  // Where several codes of the bank read as one kind, the kind's code would answer another code
  // than the one the bank sent: that one is kept.
  const bool outro = tipo == TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias ||
                     (!lido.empty() && !MesmoCodigo(lido, CodigoDoTipo(fZuvoTitulo->ZuvoBoleto()->Banco(), tipo)));
  if (outro)
    fCodigoRetorno.Escrever() = std::move(lido);
  else
    fCodigoRetorno.Limpar();
}

namespace {

// The description of a code the bank sent that is not its kind's own code (one of several codes
// the bank's table reads as one kind): the bank's text for that code where the layout keeps texts
// by code; otherwise the kind's, its leading code replaced by the one sent when it starts with
// the kind's code ("06-Liquidação" of a kind whose code is 06 reads "17-Liquidação" for code 17).
std::u16string DescricaoDoCodigoEnviado(TZuvoBanco& banco, const std::u16string& codigo, TZuvoTipoOcorrencia tipo) {
  int64_t numero;
  if (auto* porCodigo = dynamic_cast<TDescricaoPorCodigo*>(&banco.BancoClass());
      porCodigo != nullptr && TryStrToInt64(codigo, numero) && numero >= 0 && numero <= INT32_MAX) {
    std::u16string descricao = porCodigo->DescricaoDoCodigo(static_cast<int>(numero));
    if (!descricao.empty()) return descricao;
  }
  std::u16string descricao = banco.TipoOcorrenciaToDescricao(tipo);
  const std::u16string codigoDoTipo = CodigoDoTipo(banco, tipo);
  const size_t n = codigoDoTipo.size();
  const bool comCodigo = n > 0 && descricao.starts_with(codigoDoTipo) &&
                         (descricao.size() == n || descricao[n] < u'0' || descricao[n] > u'9');
  if (comCodigo) descricao.replace(0, n, codigo);
  return descricao;
}

}  // namespace

std::u16string TZuvoOcorrencia::Descricao() const {
  TZuvoBanco& banco = fZuvoTitulo->ZuvoBoleto()->Banco();
  if (CodigoRetorno().empty()) return banco.TipoOcorrenciaToDescricao(fTipo);
  if (fTipo == TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias)
    return CodigoRetorno() + ZuvoStr(u"-Outras Ocorrências");
  return DescricaoDoCodigoEnviado(banco, CodigoRetorno(), fTipo);
}

std::u16string TZuvoOcorrencia::CodigoBanco() const {
  if (!CodigoRetorno().empty()) return CodigoRetorno();
  return fZuvoTitulo->ZuvoBoleto()->Banco().TipoOcorrenciaToCod(fTipo);
}

TZuvoTitulo::TZuvoTitulo(TZuvoBoleto* boleto) : fZuvoBoleto(boleto) {
  fLocalPagamento = boleto->Banco().LocalPagamento();
  fDataProcessamento = Now();
  fCaracTitulo = boleto->Cedente().CaracTitulo();
  fCarteiraEnvio = boleto->Cedente().ResponEmissao() == TZuvoResponEmissao::tbCliEmite
                       ? TZuvoCarteiraEnvio::tceCedente
                       : TZuvoCarteiraEnvio::tceBanco;
}

void TZuvoTitulo::SetNossoNumero(const std::u16string& value) {
  // Read from a bank's file, a letter among the digits is damage, not a character to drop; typed
  // by a host, only the separators of a printed number go: any other character left out would
  // leave another number ("1é3" is no 13).
  ConfereNossoNumeroRetorno(value);
  if (!SoDigitosEMascara(value))
    throw Exception(Format(u"Nosso Número \"%s\" inválido: o nosso número só tem dígitos", {value}));
  std::u16string digits = OnlyNumber(value);
  int max = fZuvoBoleto->Banco().CalcularTamMaximoNossoNumero(fCarteira, digits,
                                                              fZuvoBoleto->Cedente().Convenio());
  if (static_cast<int64_t>(digits.size()) > max)
    throw Exception(ZuvoStr(u"Tamanho Máximo do Nosso Número é: " + IntToStr(max)));
  fNossoNumero = PadLeft(digits, max, u'0');
}

void TZuvoTitulo::SetCarteira(const std::u16string& value) {
  fCarteiraDigitada = value;
  if (value == fCarteira) return;
  int64_t n;
  if (TryStrToInt64(Trim(value), n) && n > 0)
    fCarteira = IntToStrZero(n, fZuvoBoleto->Banco().TamanhoCarteira());
  else
    fCarteira = value;
}

void TZuvoTitulo::SetValorDocumento(const Currency& value) {
  // Halves go to the even cent, on the exact fixed-point value.
  fValorDocumento = value.RoundedToCents();
}

void TZuvoTitulo::SetCodigoMora(const std::u16string& value) {
  if (value == CodigoMora()) return;
  if (value.empty() || fZuvoBoleto->Banco().CodigosMoraAceitos().find(value) == std::u16string::npos)
    throw Exception(ZuvoStr(u"Código de Mora/Juros informado não é permitido para este banco!"));
  fExtras.Escrever().CodigoMora = value;
}

void TZuvoTitulo::SetCodigoGeracao(const std::u16string& value) {
  if (value == CodigoGeracao()) return;
  if (value.empty() || fZuvoBoleto->Banco().CodigosGeracaoAceitos().find(value) == std::u16string::npos)
    throw Exception(ZuvoStr(u"Código de Geração Inválido!"));
  fExtras.Escrever().CodigoGeracao = value;
}

void TZuvoTitulo::SetVencimento(const TDateTime& value) {
  if (value == fVencimento) return;
  fVencimento = value;
  AtualizaDadosProtesto();
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetDataProtesto(const TDateTime& value) {
  if (value == fDataProtesto) return;
  fDataProtesto = fTipoDiasProtesto == TZuvoTipoDiasIntrucao::diUteis ? IncWorkingDay(value, 0) : value;
  fDiasDeProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetDiasDeProtesto(const int& value) {
  if (value == fDiasDeProtesto) return;
  fDiasDeProtesto = value;
  fDataProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetTipoDiasProtesto(const TZuvoTipoDiasIntrucao& value) {
  if (value == fTipoDiasProtesto) return;
  fTipoDiasProtesto = value;
  if (fDiasDeProtesto > 0) fDataProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetDataNegativacao(const TDateTime& value) {
  if (value == fDataNegativacao) return;
  fDataNegativacao = fTipoDiasNegativacao == TZuvoTipoDiasIntrucao::diUteis ? IncWorkingDay(value, 0) : value;
  fDiasDeNegativacao = 0;
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetDiasDeNegativacao(const int& value) {
  if (value == fDiasDeNegativacao) return;
  fDiasDeNegativacao = value;
  fDataNegativacao = 0;
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetTipoDiasNegativacao(const TZuvoTipoDiasIntrucao& value) {
  if (value == fTipoDiasNegativacao) return;
  fTipoDiasNegativacao = value;
  if (fDiasDeNegativacao > 0) fDataNegativacao = 0;
  AtualizaDadosNegativacao();
}

namespace {
// Keeps the days and the date of a protest (or negative listing) consistent with the due date:
// a date entered wins over days entered before it; days entered recompute the date.
void AtualizaDiasData(TDateTime vencimento, TZuvoTipoDiasIntrucao tipo, TDateTime& data, int& dias) {
  if (!(vencimento > 0)) return;
  if (data > 0) {
    if (tipo == TZuvoTipoDiasIntrucao::diUteis)
      dias = WorkingDaysBetween(vencimento, data);
    else
      dias = static_cast<int>(DaysBetween(vencimento, data));
  } else if (dias > 0) {
    data = tipo == TZuvoTipoDiasIntrucao::diUteis ? IncWorkingDay(vencimento, dias) : vencimento + dias;
  }
}
}  // namespace

void TZuvoTitulo::AtualizaDadosProtesto() {
  AtualizaDiasData(fVencimento, fTipoDiasProtesto, fDataProtesto, fDiasDeProtesto);
}

void TZuvoTitulo::AtualizaDadosNegativacao() {
  AtualizaDiasData(fVencimento, fTipoDiasNegativacao, fDataNegativacao, fDiasDeNegativacao);
}

void TZuvoTitulo::SetParcela(const int& value) {
  TZuvoBoletoFCClass* fc = fZuvoBoleto->ZuvoBoletoFC();
  if (fc && fc->LayOut() == TZuvoBolLayOut::lCarne && fTotalParcelas < value)
    throw Exception(ZuvoStr(u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
  fParcela = value;
}

void TZuvoTitulo::SetTotalParcelas(const int& value) {
  TZuvoBoletoFCClass* fc = fZuvoBoleto->ZuvoBoletoFC();
  if (fc && fc->LayOut() == TZuvoBolLayOut::lCarne && value < fParcela)
    throw Exception(ZuvoStr(u"Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
  fTotalParcelas = value;
}

TZuvoDadosNFe& TZuvoTitulo::CriarNFeNaLista() {
  int i = fListaDadosNFe.Add(std::make_unique<TZuvoDadosNFe>());
  return fListaDadosNFe[i];
}

TZuvoBoletoPIXQRCode& TZuvoTitulo::QrCode() {
  if (fQrCode.emv().empty()) fQrCode = fRetornoWeb.DadosRet;
  return fQrCode;
}

}  // namespace tavro

#include "core/bancoclass.h"

#include <algorithm>
#include <string_view>

#include "core/banco.h"
#include "core/boleto.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

TZuvoBancoClass::TZuvoBancoClass(TZuvoBanco* AOwner)
    : fpNome(u"Não definido"),
      fpModulo(std::make_unique<TZuvoCalcDigito>()),
      fpAOwner(AOwner),
      fpOrientacoesBanco(std::make_unique<TStringList>()),
      fpCodigosMoraAceitos(u"12"),
      fpCodigosGeracaoAceitos(u"0123456789") {}

TZuvoBancoClass::~TZuvoBancoClass() = default;

TZuvoBoleto& TZuvoBancoClass::ZuvoBoleto() const { return fpAOwner->ZuvoBoleto(); }

TZuvoCedente& TZuvoBancoClass::Cedente() const { return ZuvoBoleto().Cedente(); }

std::u16string TZuvoBancoClass::GetLocalPagamento() {
  return Format(ZuvoStr(u"Pagar preferencialmente nas agencias do %s"), {fpNome});
}

std::u16string TZuvoBancoClass::CalcularFatorVencimento(TDateTime DataVencimento) {
  if (DataVencimento == 0) return u"0000";
  // Whole days counted from the base date of the factor (3 July 2000), in cycles of 9000 days.
  const int64_t base = static_cast<int64_t>(EncodeDate(2000, 7, 3));
  const int64_t dias = static_cast<int64_t>(DataVencimento) - base;
  int64_t fator = dias % 9000 + 1000;
  if (fator < 0) fator = 0;
  return IntToStrZero(fator, 4);
}

std::u16string TZuvoBancoClass::CalcularDigitoCodigoBarras(const std::u16string& CodigoBarras) {
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(CodigoBarras);
  fpModulo->Calcular();
  const int digito = fpModulo->DigitoFinal();
  // The general digit of a barcode is never 0.
  if (digito == 0 || digito > 9) return u"1";
  return IntToStr(digito);
}

std::u16string TZuvoBancoClass::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero();
}

std::u16string TZuvoBancoClass::ConverterDigitoModuloFinal() { return IntToStr(fpModulo->DigitoFinal()); }

std::u16string TZuvoBancoClass::DefineCampoLivreCodigoBarras(TZuvoTitulo&) { return {}; }

void TZuvoBancoClass::ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                                   TZuvoTitulo& ZuvoTitulo) {
  ANossoNumero = u"0";
  ADigVerificador = u"0";
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite) {
    // The bank numbers the title itself: the remittance carries zeros.
    const int tam = CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), {});
    ANossoNumero = PadLeft(u"", tam, u'0');
    ADigVerificador = u"0";
  } else {
    ANossoNumero = ZuvoTitulo.NossoNumero();
    ADigVerificador = ANossoNumero.empty() ? u"0" : CalcularDigitoVerificador(ZuvoTitulo);
  }
}

std::u16string TZuvoBancoClass::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  if (fpModuloMultiplicadorInicial > 0) fpModulo->SetMultiplicadorInicial(fpModuloMultiplicadorInicial);
  if (fpModuloMultiplicadorFinal > 0) fpModulo->SetMultiplicadorFinal(fpModuloMultiplicadorFinal);
  if (fpModuloMultiplicadorAtual > 0) fpModulo->SetMultiplicadorAtual(fpModuloMultiplicadorAtual);
  fpModulo->SetDocumento(DefineNumeroDocumentoModulo(ZuvoTitulo));
  fpModulo->Calcular();
  return ConverterDigitoModuloFinal();
}

int TZuvoBancoClass::CalcularTamMaximoNossoNumero(const std::u16string&, const std::u16string&,
                                                  const std::u16string&) {
  return fpAOwner->TamanhoMaximoNossoNum();
}

std::u16string TZuvoBancoClass::FormatarValorCodigoBarras(Currency valor) {
  const int64_t centavos = valor.CentsHalfEven();
  if (centavos < 0 || centavos > 9999999999LL)
    throw Exception(ZuvoStr(u"Valor do documento inválido para o código de barras: deve estar entre 0,00 e "
                            u"99.999.999,99"));
  return IntToStrZero(centavos, 10);
}

std::u16string TZuvoBancoClass::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string fator = CalcularFatorVencimento(ZuvoTitulo.Vencimento());
  const std::u16string valor = FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento());
  std::u16string corpo = IntToStrZero(fpNumero, 3);
  corpo.reserve(48);
  corpo += u'9';
  corpo += fator;
  corpo += valor;
  corpo += DefineCampoLivreCodigoBarras(ZuvoTitulo);
  const std::u16string digito = CalcularDigitoCodigoBarras(corpo);
  // The general digit goes in position 5.
  corpo.insert(std::min<size_t>(4, corpo.size()), digito);
  return corpo;
}

namespace {

// Modulo 10 of a field of the digitable line: weights 2 and 1 from the right, a product above 9
// counted by its digits, 10 less the remainder (10 itself is 0).
char16_t DigitoCampoLinha(std::u16string_view digitos) {
  int soma = 0, peso = 2;
  for (size_t i = digitos.size(); i-- > 0;) {
    const int p = (digitos[i] - u'0') * peso;
    soma += p > 9 ? p - 9 : p;
    peso = 3 - peso;
  }
  const int digito = 10 - soma % 10;
  return static_cast<char16_t>(u'0' + (digito == 10 ? 0 : digito));
}

bool SoDigitos(std::u16string_view s) {
  for (const char16_t c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

std::u16string TZuvoBancoClass::MontarLinhaDigitavel(const std::u16string& CodigoBarras, TZuvoTitulo*) {
  if (CodigoBarras.size() == 44 && SoDigitos(CodigoBarras)) {
    // The common case, written in place: three fields with their digits, the general digit, the
    // factor and the amount. The currency digit is the literal "9", not barcode character 4.
    const std::u16string_view cb = CodigoBarras;
    char16_t campo1[9];
    cb.copy(campo1, 3, 0);
    campo1[3] = u'9';
    cb.copy(campo1 + 4, 5, 19);
    const std::u16string_view doc1(campo1, 9), doc2 = cb.substr(24, 10), doc3 = cb.substr(34, 10);
    std::u16string linha;
    linha.reserve(54);
    linha.append(doc1.substr(0, 5)).append(1, u'.').append(doc1.substr(5)).append(1, DigitoCampoLinha(doc1));
    for (const std::u16string_view doc : {doc2, doc3}) {
      linha.append(1, u' ').append(doc.substr(0, 5)).append(1, u'.').append(doc.substr(5));
      linha.append(1, DigitoCampoLinha(doc));
    }
    linha.append(1, u' ').append(cb.substr(4, 1)).append(1, u' ').append(cb.substr(5, 14));
    return linha;
  }
  // Modulo 10, weights 2 and 1 from the right, products above 9 counted by their digits.
  auto campo = [this](const std::u16string& doc) {
    fpModulo->SetFormulaDigito(frModulo10);
    fpModulo->SetMultiplicadorInicial(1);
    fpModulo->SetMultiplicadorFinal(2);
    fpModulo->SetMultiplicadorAtual(2);
    fpModulo->SetDocumento(doc);
    fpModulo->Calcular();
    return IntToStr(fpModulo->DigitoFinal());
  };
  const std::u16string cb = CodigoBarras;
  // The currency digit is the literal "9", not barcode character 4.
  const std::u16string doc1 = Copy(cb, 1, 3) + u"9" + Copy(cb, 20, 5);
  const std::u16string g1 = Copy(doc1, 1, 5) + u"." + Copy(doc1, 6, 4) + campo(doc1);
  const std::u16string doc2 = Copy(cb, 25, 10);
  const std::u16string g2 = Copy(doc2, 1, 5) + u"." + Copy(doc2, 6, 5) + campo(doc2);
  const std::u16string doc3 = Copy(cb, 35, 10);
  const std::u16string g3 = Copy(doc3, 1, 5) + u"." + Copy(doc3, 6, 5) + campo(doc3);
  return g1 + u" " + g2 + u" " + g3 + u" " + Copy(cb, 5, 1) + u" " + Copy(cb, 6, 14);
}

std::u16string TZuvoBancoClass::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) { return ZuvoTitulo.NossoNumero(); }

std::u16string TZuvoBancoClass::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + u"-" + c.AgenciaDigito() + u"/" + c.Conta() + u"-" + c.ContaDigito();
}

std::u16string TZuvoBancoClass::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) { return ZuvoTitulo.Carteira(); }

std::u16string TZuvoBancoClass::DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N";
}

void TZuvoBancoClass::EhObrigatorioAgencia() {
  if (Cedente().Agencia().empty()) throw Exception(ZuvoStr(u"Agência não informada"));
}

void TZuvoBancoClass::EhObrigatorioAgenciaDV() {
  if (Cedente().AgenciaDigito().empty()) throw Exception(ZuvoStr(u"Dígito da agência não informado"));
}

void TZuvoBancoClass::EhObrigatorioConta() {
  if (Cedente().Conta().empty()) throw Exception(ZuvoStr(u"Conta não informada"));
}

void TZuvoBancoClass::EhObrigatorioContaDV() {
  if (Cedente().ContaDigito().empty()) throw Exception(ZuvoStr(u"Dígito da conta não informado"));
}

void TZuvoBancoClass::EhObrigatorioNomeBeneficiario() {
  if (Cedente().NomeCedente().empty()) throw Exception(ZuvoStr(u"Nome do cedente não informado"));
}

std::u16string TZuvoBancoClass::TipoDescontoToString(TZuvoTipoDesconto AValue) {
  return IntToStr(static_cast<int>(AValue));
}

// Code tables: a plain base object knows no bank codes.
std::u16string TZuvoBancoClass::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia) { return {}; }

TZuvoTipoOcorrencia TZuvoBancoClass::CodOcorrenciaToTipo(int) { return TZuvoTipoOcorrencia::toRemessaRegistrar; }

std::u16string TZuvoBancoClass::TipoOcorrenciaToCod(TZuvoTipoOcorrencia) { return {}; }

std::u16string TZuvoBancoClass::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia, int) { return {}; }

std::u16string TZuvoBancoClass::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia, const std::u16string&) {
  // Empty like the integer form: readers of their own call this form expecting the base's empty
  // text, so it must not forward to a layout's integer table.
  return {};
}

std::u16string TZuvoBancoClass::CompOcorrenciaOutrosDadosToDescricao(TZuvoComplementoOcorrenciaOutrosDados) {
  return {};
}

std::u16string TZuvoBancoClass::CompOcorrenciaOutrosDadosToCodigo(TZuvoComplementoOcorrenciaOutrosDados) {
  return {};
}

TZuvoTipoOcorrencia TZuvoBancoClass::CodOcorrenciaToTipoRemessa(int) {
  return TZuvoTipoOcorrencia::toRemessaRegistrar;
}

std::u16string TZuvoBancoClass::TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia) { return u"01"; }

}  // namespace tavro

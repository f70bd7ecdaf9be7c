#include "core/bancoclass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/checartitulo.h"
#include "core/registro.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using namespace std::string_view_literals;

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

namespace {

// The dates of the due factor, read once as the library is loaded rather than behind a guard at
// every barcode: the factor's base date, and the first and last day a factor represents (0001 on
// 08/10/1997; the cycle that restarted at 1000 on 22/02/2025 ends 8999 days later).
const int64_t kDiaBaseFator = static_cast<int64_t>(EncodeDate(2000, 7, 3));
const TDateTime kPrimeiroDiaFator = EncodeDate(1997, 10, 8);
const TDateTime kUltimoDiaFator = EncodeDate(2025, 2, 22) + 8999;

// Whole days counted from the base date of the factor, in cycles of 9000 days.
inline int64_t FatorDoVencimento(TDateTime DataVencimento) {
  // No calendar reaches this far (nor a NaN); the cast below would be undefined.
  if (!(std::fabs(DataVencimento) < 1e7)) return 0;
  const int64_t dias = static_cast<int64_t>(DataVencimento) - kDiaBaseFator;
  const int64_t fator = dias % 9000 + 1000;
  return fator < 0 ? 0 : fator;
}

}  // namespace

std::u16string TZuvoBancoClass::TextoParaMontar() {
  if (fQuantosDevolvidos == 0) return {};
  // Emptied where it is kept, and its block handed straight to the answer.
  std::u16string& devolvido = fTextosDevolvidos[--fQuantosDevolvidos];
  devolvido.clear();
  return std::move(devolvido);
}

std::u16string TZuvoBancoClass::CalcularFatorVencimento(TDateTime DataVencimento) {
  // The factor is 0 to 9999: always its four digits, two pairs.
  char16_t fator[4];
  const auto valor = static_cast<unsigned>(DataVencimento == 0 ? 0 : FatorDoVencimento(DataVencimento));
  EscreveDoisDigitos(fator, valor / 100);
  EscreveDoisDigitos(fator + 2, valor % 100);
  return std::u16string(fator, 4);
}

void TZuvoBancoClass::ValidarFatorVencimento(const TZuvoTitulo& ZuvoTitulo) {
  ValidarFatorVencimentoNoDia(ZuvoTitulo, Date());
}

namespace {

// The refusal of a due date the factor's check does not take, apart from the check, so that a due
// date taken pays no room for the texts of the refusal.
[[noreturn, gnu::noinline]] void RecusarVencimento(TDateTime vencimento, TDateTime inicio, TDateTime fim) {
  const TDateTime dia = std::trunc(vencimento);
  if (dia < kPrimeiroDiaFator || dia > kUltimoDiaFator)
    throw Exception(Format(ZuvoStr(u"Vencimento (pVencimento) %s fora do alcance do fator de vencimento (%s a %s): "
                                   u"nenhum código de barras representa essa data"),
                           {DateToStr(vencimento), DateToStr(kPrimeiroDiaFator), DateToStr(kUltimoDiaFator)}));
  const int64_t fator = FatorDoVencimento(vencimento);
  std::u16string lido = u"nenhuma data";
  for (int64_t ciclo = -2; ciclo <= 6; ++ciclo) {
    const TDateTime candidato = static_cast<double>(kDiaBaseFator + fator - 1000 + 9000 * ciclo);
    if (candidato >= inicio && candidato <= fim) lido = DateToStr(candidato);
  }
  throw Exception(Format(ZuvoStr(u"Vencimento (pVencimento) %s fora da janela do fator de vencimento (%s a %s: "
                                 u"%d dias antes e %d depois de hoje, regra da FEBRABAN): os bancos leriam o "
                                 u"fator %s como %s"),
                         {DateToStr(vencimento), DateToStr(inicio), DateToStr(fim), kJanelaFatorAntes,
                          kJanelaFatorDepois, IntToStrZero(fator, 4), lido}));
}

}  // namespace

void TZuvoBancoClass::ValidarFatorVencimentoNoDia(const TZuvoTitulo& ZuvoTitulo, TDateTime hoje) {
  const TDateTime vencimento = ZuvoTitulo.Vencimento();
  if (vencimento == 0) return;
  // A day some factor represents, and read as itself: the factor is read as the date of its cycle
  // that falls in the window around the day it is read, so that a due date outside it is paid as
  // another date (01/01/2010, factor 4469, would be read as 23/08/2034) or not at all.
  const TDateTime dia = std::trunc(vencimento);
  const TDateTime inicio = hoje - kJanelaFatorAntes, fim = hoje + kJanelaFatorDepois;
  if (dia >= kPrimeiroDiaFator && dia <= kUltimoDiaFator && dia >= inicio && dia <= fim) return;
  RecusarVencimento(vencimento, inicio, fim);
}

namespace {

// A wallet of the list: the same text, or the same number ("5" and "005"). `numero` is the
// wallet's own, parsed once, or nothing where the wallet is not only digits.
bool MesmaCarteira(std::u16string_view carteira, std::optional<int64_t> numero, std::u16string_view daLista) {
  if (carteira == daLista) return true;
  int64_t b = 0;
  return numero && TryStrToInt64(daLista, b) && *numero == b;
}

// The title's wallet without the blanks around it, read where the title holds it (a wallet fits
// the buffer; a longer text goes to a string of its own).
struct CarteiraLida {
  explicit CarteiraLida(const TZuvoTitulo& t)
      : texto(TrimView(t.Texto(TZuvoCampoTexto::Carteira).Unidades(curto, longo))) {}
  CarteiraLida(const CarteiraLida&) = delete;
  CarteiraLida& operator=(const CarteiraLida&) = delete;
  char16_t curto[16];
  std::u16string longo;
  std::u16string_view texto;
};

std::optional<int64_t> NumeroSoDeDigitos(std::u16string_view carteira) {
  int64_t numero = 0;
  if (!StrIsNumber(carteira) || !TryStrToInt64(carteira, numero)) return std::nullopt;
  return numero;
}

}  // namespace

void TZuvoBancoClass::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  // The wallet is read once: every check below asks the same text.
  const CarteiraLida lida(ZuvoTitulo);
  const std::u16string_view carteira = lida.texto;
  // A wallet of digits, as nearly every one is, is all a barcode takes.
  const bool digitos = StrIsNumber(carteira);
  if (fpCarteiraSoDigitos && !digitos) SoDigitosNoCodigoBarras(carteira, u"Carteira (pCarteira)"sv);
  // A wallet of digits longer than the layout's wallets is none of them: any code a record takes
  // from it (its first digit, its last two) would be another wallet's.
  if (digitos) NumeroDaCarteira(ZuvoTitulo, carteira);
}

int64_t TZuvoBancoClass::NumeroDaCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  const CarteiraLida lida(ZuvoTitulo);
  return NumeroDaCarteira(ZuvoTitulo, lida.texto);
}

int64_t TZuvoBancoClass::NumeroDaCarteira(const TZuvoTitulo& ZuvoTitulo, std::u16string_view carteira) const {
  std::u16string_view significativa = carteira;
  while (!significativa.empty() && significativa.front() == u'0') significativa.remove_prefix(1);
  int64_t numero = 0;
  if (carteira.empty()) return 0;
  // A refusal quotes the wallet as the host typed it.
  if (!StrIsNumber(carteira))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: informe só dígitos",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome}));
  // Digits alone: up to 18 make the number as they are read; only more can leave 64 bits.
  const bool cabe = carteira.size() <= 18;
  if (cabe)
    for (const char16_t c : carteira) numero = numero * 10 + (c - u'0');
  if ((fpTamanhoCarteira > 0 && significativa.size() > static_cast<size_t>(fpTamanhoCarteira)) ||
      (!cabe && !TryStrToInt64(carteira, numero)))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: informe até %d dígitos",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome, fpTamanhoCarteira}));
  return numero;
}

void TZuvoBancoClass::ValidarCarteiraDoHost(const TZuvoTitulo& ZuvoTitulo) const {
  ValidarCarteiraDoHostNoSerial(ZuvoTitulo, ZuvoBoleto().SerialConferencia());
}

void TZuvoBancoClass::ValidarCarteiraDoHostNoSerial(const TZuvoTitulo& ZuvoTitulo, uint64_t serial) const {
  const auto conferir = [&] {
    const CarteiraLida lida(ZuvoTitulo);
    const std::u16string_view carteira = lida.texto;
    if (fpCarteiraSoDigitos && carteira.empty()) throw Exception(ZuvoStr(u"Carteira (pCarteira) não informada"));
    if (!fpCarteiras.empty()) {
      const std::optional<int64_t> numero = NumeroSoDeDigitos(carteira);
      const auto daLista = [&](std::u16string_view c) { return MesmaCarteira(carteira, numero, c); };
      if (std::none_of(fpCarteiras.begin(), fpCarteiras.end(), daLista)) {
        const std::u16string lista = ListaComOu(fpCarteiras, [](std::u16string_view c) { return std::u16string(c); });
        throw Exception(Format(ZuvoStr(u"Carteira (pCarteira) \"%s\" inválida para o %s: as carteiras do banco são %s"),
                               {ZuvoTitulo.CarteiraDigitada(), fpNome, lista}));
      }
    }
    // The layout's own rules, which its barcode and every family ask too: what any of them would
    // refuse is refused when the title is added.
    ValidarCarteira(ZuvoTitulo);
  };
  // What is asked here reads nothing of the title but its wallet as held (every layout's own
  // rules included), and of the component only what its configuration serial follows.
  thread_local detail::TextoAceito aceita;
  const TTextoCompacto carteira = ZuvoTitulo.Texto(TZuvoCampoTexto::Carteira);
  if (aceita.Aceito(serial, carteira)) return;
  conferir();
  aceita.Aceita(serial, carteira);
}

void TZuvoBancoClass::CodigoCarteiraDeUmDigito(const TZuvoTitulo& ZuvoTitulo, int64_t codigo,
                                               bool soNoCnab400) const {
  if (soNoCnab400 && ZuvoBoleto().LayoutRemessa() != TZuvoLayoutRemessa::c400) return;
  if (codigo > 9)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o CNAB 400 do %s: o código da carteira tem 1 "
                           u"dígito",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome}));
}

std::u16string TZuvoBancoClass::NumeroDocumentoQueCabe(std::u16string_view documento, int ini, int fim) {
  std::u16string texto = TrimRight(std::u16string(documento));
  if (static_cast<int>(texto.size()) > fim - ini + 1)
    throw Exception(Format(u"%s: o valor %s não cabe nas posições %d a %d do registro (%d caracteres)",
                           {kNumeroDocumento, texto, ini, fim, fim - ini + 1}));
  return texto;
}

std::u16string_view TZuvoBancoClass::LogradouroQueCabe(std::u16string_view logradouro, std::u16string_view separador,
                                                       std::u16string_view numero, int largura) {
  const size_t cauda = separador.size() + numero.size();
  const size_t campo = largura > 0 ? static_cast<size_t>(largura) : 0;
  if (logradouro.size() + cauda > campo && !TrimView(numero).empty() && cauda < campo)
    return TrimRightView(logradouro.substr(0, campo - cauda));
  return logradouro;
}

std::u16string TZuvoBancoClass::LogradouroComNumero(std::u16string_view logradouro, std::u16string_view separador,
                                                    std::u16string_view numero, int largura) {
  // Built in one allocation: every payer's address of every remittance passes here.
  const std::u16string_view rua = LogradouroQueCabe(logradouro, separador, numero, largura);
  std::u16string endereco;
  endereco.reserve(rua.size() + separador.size() + numero.size());
  endereco.append(rua).append(separador).append(numero);
  return endereco;
}

namespace {

// Eight characters of a barcode, or eight weights, one vector. A scalar is taken from one as a
// vector's own type: clang, which builds the fuzzing target, crashes on a char16_t there.
using OitoPosicoes = uint16_t __attribute__((vector_size(16)));

// The modulo 11 sum of a barcode's 43 characters, weights 2 to 9 from the right, a character that
// is no digit counting 0: eight characters a vector, the last eight overlapping the five before
// them, which are weighed 0 there. Each product is at most 81 and the 43 of them at most 3483, so
// the sum is kept in 16 bits.
int SomaCodigoBarras43(const char16_t* c) {
  static constexpr size_t kTamanho = 43;
  static constexpr size_t kInicios[] = {0, 8, 16, 24, 32, kTamanho - 8};
  static constexpr auto kPesos = [] {
    std::array<std::array<uint16_t, 8>, std::size(kInicios)> pesos{};
    for (size_t b = 0; b < std::size(kInicios); ++b)
      for (size_t k = 0; k < 8; ++k) {
        const size_t pos = kInicios[b] + k;
        const bool somada = b > 0 && pos < kInicios[b - 1] + 8;
        pesos[b][k] = somada ? 0 : static_cast<uint16_t>(2 + (kTamanho - 1 - pos) % 8);
      }
    return pesos;
  }();
  OitoPosicoes soma{};
  for (size_t b = 0; b < std::size(kInicios); ++b) {
    OitoPosicoes digitos, pesos;
    std::memcpy(&digitos, c + kInicios[b], sizeof digitos);
    std::memcpy(&pesos, kPesos[b].data(), sizeof pesos);
    digitos -= uint16_t{u'0'};
    soma += static_cast<OitoPosicoes>(digitos <= 9) & digitos * pesos;
  }
  int total = 0;
  for (size_t k = 0; k < 8; ++k) total += soma[k];
  return total;
}

}  // namespace

std::u16string TZuvoBancoClass::CalcularDigitoCodigoBarras(const std::u16string& CodigoBarras) {
  // Modulo 11 with weights 2 to 9 from the right, as the digit calculator's standard, summed here
  // without copying the characters into it; a character that is no digit counts 0. A barcode's 43
  // characters go a vector at a time; any other length takes the weights one by one.
  int64_t soma = 0;
  if (CodigoBarras.size() == 43) {
    soma = SomaCodigoBarras43(CodigoBarras.data());
  } else {
    int peso = 2;
    for (size_t i = CodigoBarras.size(); i-- > 0;) {
      const auto d = static_cast<uint16_t>(CodigoBarras[i] - u'0');
      soma += static_cast<int64_t>(d <= 9 ? d : 0) * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
  }
  const int64_t resto = soma % 11;
  // The general digit of a barcode is never 0: where the rule gives 0, 10 or 11 it is 1.
  const int64_t digito = resto <= 1 ? 1 : 11 - resto;
  return std::u16string(1, digito > 9 ? u'1' : static_cast<char16_t>(u'0' + digito));
}

std::u16string TZuvoBancoClass::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  // Wallet and nosso número in one string, read where the title holds them.
  const TTextoCompacto carteira = ZuvoTitulo.Texto(TZuvoCampoTexto::Carteira);
  const TTextoCompacto nossoNumero = ZuvoTitulo.Texto(TZuvoCampoTexto::NossoNumero);
  std::u16string documento = TextoParaMontar();
  documento.resize(carteira.size() + nossoNumero.size());
  carteira.Copia(documento.data());
  nossoNumero.Copia(documento.data() + carteira.size());
  return documento;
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
  // Copied into the block the calculator has, and the answer's own block kept for the next text
  // built: each digit would otherwise take one block and free another.
  std::u16string documento = DefineNumeroDocumentoModulo(ZuvoTitulo);
  fpModulo->SetDocumento(std::u16string_view(documento));
  DevolverTexto(std::move(documento));
  fpModulo->Calcular();
  return ConverterDigitoModuloFinal();
}

int TZuvoBancoClass::CalcularTamMaximoNossoNumero(std::u16string_view, const std::u16string&,
                                                  const std::u16string&) {
  return fpAOwner->TamanhoMaximoNossoNum();
}

int64_t TZuvoBancoClass::CentavosCodigoBarras(Currency valor) {
  ChecarCentavos(valor, u"Valor do documento (pValorDocumento)"sv);
  const int64_t centavos = valor.CentsHalfEven();
  if (centavos < 0 || centavos > 9999999999LL)
    throw Exception(ZuvoStr(u"Valor do documento inválido para o código de barras: deve estar entre 0,00 e "
                            u"99.999.999,99"));
  return centavos;
}

std::u16string TZuvoBancoClass::FormatarValorCodigoBarras(Currency valor) {
  return IntToStrZero(CentavosCodigoBarras(valor), 10);
}

std::u16string TZuvoBancoClass::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string fator = CalcularFatorVencimento(ZuvoTitulo.Vencimento());
  const int64_t centavos = CentavosCodigoBarras(ZuvoTitulo.ValorDocumento());
  std::u16string campoLivre = DefineCampoLivreCodigoBarras(ZuvoTitulo);
  std::u16string codigo;
  // Bank and currency, factor, amount (the cents checked fit its ten digits) and free field, over
  // which the general digit is computed. A bank of three digits, a factor of four and a free field
  // of 25, as every layout's barcode has, are written in a buffer, each piece of a size the
  // compiler knows, and go into the text at once, with room for the digit; a bank number the three
  // places cannot hold, which no layout has, keeps the general padding's answer.
  char16_t semDigito[43];
  const bool inteiro = fpNumero >= 0 && fpNumero <= 999 && fator.size() == 4 && campoLivre.size() == 25;
  if (inteiro) {
    TRegistro::DigitosFixos<3>(semDigito, static_cast<uint64_t>(fpNumero));
    semDigito[3] = u'9';
    std::memcpy(semDigito + 4, fator.data(), 4 * sizeof(char16_t));
    // Below 10^10: its first two digits and the last eight, which are divided in 32 bits.
    TRegistro::DigitosFixos<2>(semDigito + 8, static_cast<uint64_t>(centavos) / 100000000);
    TRegistro::DigitosFixos<8>(semDigito + 10, static_cast<uint64_t>(centavos) % 100000000);
    std::memcpy(semDigito + 18, campoLivre.data(), 25 * sizeof(char16_t));
    // Written in the free field's block where the barcode and its digit fit there, as they do in
    // the block kept that a layout builds its field in (the last given back, the barcode's); a
    // field of a block of its own is given back for the next text built, and a kept block taken.
    if (campoLivre.capacity() > std::size(semDigito)) {
      codigo = std::move(campoLivre);
    } else {
      codigo = TextoParaMontar();
      DevolverTexto(std::move(campoLivre));
    }
    codigo.reserve(std::size(semDigito) + 1);
    codigo.assign(semDigito, std::size(semDigito));
  } else {
    codigo = IntToStrZero(fpNumero, 3) + u'9' + fator + IntToStrZero(centavos, 10) + campoLivre;
    DevolverTexto(std::move(campoLivre));
  }
  const std::u16string digito = CalcularDigitoCodigoBarras(codigo);
  // The general digit goes in position 5, in the room kept for it where what follows is known.
  if (inteiro && digito.size() == 1) {
    codigo.push_back(digito[0]);
    std::memcpy(codigo.data() + 5, semDigito + 4, (std::size(semDigito) - 4) * sizeof(char16_t));
    codigo[4] = digito[0];
  } else {
    codigo.insert(4, digito);
  }
  return codigo;
}

namespace {

// Modulo 10 of a field of the digitable line: weights 2 and 1 from the right, a product above 9
// counted by its digits, 10 less the remainder (10 itself is 0); a character that is no digit
// counts 0. The characters go in pairs from the right, the one of weight 2 through a table of its
// doubled digit's sum, so that no step branches.
char16_t DigitoCampoLinha(std::u16string_view campo) {
  static constexpr int kDobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
  const auto valor = [](char16_t c) {
    const unsigned d = static_cast<uint16_t>(c - u'0');
    return d <= 9 ? d : 0u;
  };
  int soma = 0;
  size_t i = campo.size();
  for (; i >= 2; i -= 2) soma += kDobro[valor(campo[i - 1])] + static_cast<int>(valor(campo[i - 2]));
  if (i == 1) soma += kDobro[valor(campo[0])];
  const int digito = 10 - soma % 10;
  return static_cast<char16_t>(u'0' + (digito == 10 ? 0 : digito));
}

// Positions `pos` (1-based) to `pos + len - 1` of the text, as far as it goes.
std::u16string_view Trecho(std::u16string_view texto, size_t pos, size_t len) {
  return pos > texto.size() ? std::u16string_view() : texto.substr(pos - 1, len);
}

// The digits of the three fields of a whole barcode's line, as DigitoCampoLinha gives them: the
// first field led by a zero, which weighs nothing, to ten characters, and the other two, the
// barcode's last twenty characters, one after the other. Eight characters a vector, each starting
// an even number of places into its fields, so that the places of weight 2 are the odd lanes of
// every vector; where the vectors overlap, or one runs into the next field, a lane counts only
// once and in its own field. Each place adds its digit, and one of weight 2 adds it again less 9
// where the double is above 9 (its digits' sum): no place adds more than 9 and no field more than
// 90, so the first two fields are summed at once, the second in the upper byte of each lane, and a
// field's digit is read from a table of its sum.
void DigitosCamposLinha(const char16_t* campo1, const char16_t* ultimos20, char16_t digitos[3]) {
  static constexpr OitoPosicoes kPeso2 = {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
  static constexpr OitoPosicoes kPrimeiras2 = {0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0};
  static constexpr OitoPosicoes kUltimas2 = {0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF};
  static constexpr OitoPosicoes kUltimas4 = {0, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  static constexpr auto kDigito = [] {
    std::array<char16_t, 91> d{};
    for (size_t soma = 0; soma < d.size(); ++soma) d[soma] = static_cast<char16_t>(u'0' + (10 - soma % 10) % 10);
    return d;
  }();
  const auto pesados = [](const char16_t* c) {
    OitoPosicoes d;
    std::memcpy(&d, c, sizeof d);
    d -= uint16_t{u'0'};
    d &= static_cast<OitoPosicoes>(d <= 9);
    return d + (kPeso2 & (d - (static_cast<OitoPosicoes>(d >= 5) & 9)));
  };
  const auto soma = [](OitoPosicoes v) {
    unsigned total = 0;
    for (size_t k = 0; k < 8; ++k) total += v[k];
    return total;
  };
  // The second field's last two places and the third's first six.
  const OitoPosicoes meio = pesados(ultimos20 + 8);
  const OitoPosicoes primeiro = pesados(campo1) + (pesados(campo1 + 2) & kUltimas2);
  const OitoPosicoes segundo = pesados(ultimos20) + (meio & kPrimeiras2);
  const OitoPosicoes terceiro = (meio & ~kPrimeiras2) + (pesados(ultimos20 + 12) & kUltimas4);
  const unsigned dois = soma(primeiro + (segundo << 8));
  digitos[0] = kDigito[dois & 0xFF];
  digitos[1] = kDigito[dois >> 8];
  digitos[2] = kDigito[soma(terceiro)];
}

// The line of a barcode of all its 44 characters, as nearly every one is: each piece has its place
// and size known beforehand, so it is copied without measuring what is left of the barcode. The
// first field is led by a zero, which weighs nothing, so that its digit is a field of ten's.
void LinhaDoCodigoInteiro(const char16_t* cb, char16_t* linha) {
  const char16_t campo1[10] = {u'0', cb[0], cb[1], cb[2], u'9', cb[19], cb[20], cb[21], cb[22], cb[23]};
  char16_t* p = linha;
  // Copies of sizes known to the compiler, which writes them in place of a call.
  const auto copia = [&p](const char16_t* origem, size_t tam) {
    std::memcpy(p, origem, tam * sizeof(char16_t));
    p += tam;
  };
  const auto poeCampo = [&](const char16_t* campo, size_t tam, char16_t digito) {
    copia(campo, 5);
    *p++ = u'.';
    copia(campo + 5, tam - 5);
    *p++ = digito;
    *p++ = u' ';
  };
  char16_t digitos[3];
  DigitosCamposLinha(campo1, cb + 24, digitos);
  poeCampo(campo1 + 1, 9, digitos[0]);
  poeCampo(cb + 24, 10, digitos[1]);
  poeCampo(cb + 34, 10, digitos[2]);
  *p++ = cb[4];
  *p++ = u' ';
  copia(cb + 5, 14);
}

// The line of a barcode of any other length, written into `linha`: its size.
size_t LinhaDeOutroCodigo(std::u16string_view cb, char16_t* linha) {
  // Three fields with their digits, the general digit, the factor and the amount, written in
  // place. The currency digit is the literal "9", not barcode character 4.
  char16_t campo1[9];
  size_t n1 = Trecho(cb, 1, 3).copy(campo1, 3);
  campo1[n1++] = u'9';
  n1 += Trecho(cb, 20, 5).copy(campo1 + n1, 5);
  const std::u16string_view campos[] = {std::u16string_view(campo1, n1), Trecho(cb, 25, 10), Trecho(cb, 35, 10)};
  size_t n = 0;
  const auto poe = [&](std::u16string_view parte) { n += parte.copy(linha + n, parte.size()); };
  for (const std::u16string_view campo : campos) {
    if (n > 0) linha[n++] = u' ';
    poe(Trecho(campo, 1, 5));
    linha[n++] = u'.';
    poe(Trecho(campo, 6, 5));
    linha[n++] = DigitoCampoLinha(campo);
  }
  linha[n++] = u' ';
  poe(Trecho(cb, 5, 1));
  linha[n++] = u' ';
  poe(Trecho(cb, 6, 14));
  return n;
}

}  // namespace

size_t TZuvoBancoClass::EscreverLinhaDigitavel(std::u16string_view CodigoBarras, char16_t* linha) {
  if (CodigoBarras.size() != 44) return LinhaDeOutroCodigo(CodigoBarras, linha);
  LinhaDoCodigoInteiro(CodigoBarras.data(), linha);
  return kTamanhoMaximoLinhaDigitavel;
}

std::u16string TZuvoBancoClass::MontarLinhaDigitavel(const std::u16string& CodigoBarras, TZuvoTitulo*) {
  // Written into a buffer and answered in one string.
  char16_t linha[kTamanhoMaximoLinhaDigitavel];
  const size_t n = EscreverLinhaDigitavel(CodigoBarras, linha);
  std::u16string texto = TextoParaMontar();
  texto.assign(linha, n);
  return texto;
}

std::u16string TZuvoBancoClass::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) { return ZuvoTitulo.NossoNumero(); }

std::u16string TZuvoBancoClass::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // Every title's data asks for this field, the same for every title of a beneficiary: kept for
  // the beneficiary's content as it is (its serial changes with any write, and no two contents
  // share one), in plain units the thread's storage holds with nothing to set up or tear down. A
  // field too long to keep is built each time.
  thread_local struct {
    uint64_t serial = 0;
    size_t tamanho = 0;
    char16_t texto[32] = {};
  } ultimo;
  auto& u = ultimo;
  std::u16string campo = TextoParaMontar();
  if (u.serial == c.Serial()) {
    campo.append(u.texto, u.tamanho);
    return campo;
  }
  const std::u16string &agencia = c.Agencia(), &agenciaDigito = c.AgenciaDigito(), &conta = c.Conta(),
                       &contaDigito = c.ContaDigito();
  // Sized once, separators in place, and each part copied where it goes. A digit the beneficiary
  // has not got (one a return file could not give) goes without its dash: "1467/0019669-P", never
  // "1467-/0019669-P".
  const size_t tracos = (agenciaDigito.empty() ? 0 : 1) + (contaDigito.empty() ? 0 : 1);
  campo.assign(agencia.size() + agenciaDigito.size() + conta.size() + contaDigito.size() + 1 + tracos, u'-');
  char16_t* p = std::copy(agencia.begin(), agencia.end(), campo.data()) + (agenciaDigito.empty() ? 0 : 1);
  p = std::copy(agenciaDigito.begin(), agenciaDigito.end(), p);
  *p++ = u'/';
  p = std::copy(conta.begin(), conta.end(), p) + (contaDigito.empty() ? 0 : 1);
  std::copy(contaDigito.begin(), contaDigito.end(), p);
  if (campo.size() <= std::size(u.texto)) {
    std::copy(campo.begin(), campo.end(), u.texto);
    u.tamanho = campo.size();
    u.serial = c.Serial();
  }
  return campo;
}

std::u16string TZuvoBancoClass::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) { return ZuvoTitulo.Carteira(); }

std::u16string TZuvoBancoClass::DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N";
}

void TZuvoBancoClass::EhObrigatorioAgencia() {
  if (Cedente().Agencia().empty()) throw Exception(ZuvoStr(u"Agência do cedente (pAgencia) não informada"));
}

void TZuvoBancoClass::EhObrigatorioAgenciaDV() {
  if (Cedente().AgenciaDigito().empty()) throw Exception(ZuvoStr(u"Dígito da agência do cedente (pAgenciaDigito) não informado"));
}

void TZuvoBancoClass::EhObrigatorioConta() {
  if (Cedente().Conta().empty()) throw Exception(ZuvoStr(u"Conta do cedente (pConta) não informada"));
}

void TZuvoBancoClass::EhObrigatorioContaDV() {
  if (Cedente().ContaDigito().empty()) throw Exception(ZuvoStr(u"Dígito da conta do cedente (pContaDigito) não informado"));
}

void TZuvoBancoClass::EhObrigatorioNomeBeneficiario() {
  if (Cedente().NomeCedente().empty()) throw Exception(ZuvoStr(u"Nome do cedente (pNome) não informado"));
}

void TZuvoBancoClass::EhObrigatorioDadosCodigoBarras() {}

const std::u16string& TZuvoBancoClass::OperacaoObrigatoria() const {
  const std::u16string& operacao = Cedente().Operacao();
  if (Trim(operacao).empty()) throw Exception(ZuvoStr(u"Operação do cedente (Operacao) não informada"));
  return operacao;
}

std::u16string TZuvoBancoClass::TipoDescontoToString(TZuvoTipoDesconto AValue) {
  return IntToStr(static_cast<int>(AValue));
}

// Code tables: a plain base object knows no bank codes.
std::u16string TZuvoBancoClass::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia) { return {}; }

TZuvoTipoOcorrencia TZuvoBancoClass::CodOcorrenciaToTipo(int) { return TZuvoTipoOcorrencia::toRemessaRegistrar; }

std::u16string TZuvoBancoClass::TipoOcorrenciaToCod(TZuvoTipoOcorrencia) { return {}; }

std::u16string TZuvoBancoClass::DescricaoDoCodigo(int) { return {}; }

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

}  // namespace tavro

/*
 * Checks Brazilian document numbers and lays them out in their printed masks. The free functions
 * near the top test or normalise a CPF or CNPJ directly on its characters. TZuvoValidador handles
 * every kind: Validar derives fsDocto from fsDocumento and hands it to one routine per kind, which
 * reports failure by leaving text in fsMsgErro. Those routines share the calculator fsModulo,
 * which keeps its settings between uses, so each one sets weights and formula before asking for a
 * digit. The formatting functions at the end only arrange characters and judge nothing.
 */
#include "util/validador.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "util/numbers.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

// Relies on docCNS being the last kind and on the kinds counting up from 0. If this grows without
// a new name below, the extra entry of kNomeTipo is a null pointer.
constexpr int kQtdTipos = docCNS + 1;

// Names of the kinds as the empty-document message says them, in enumeration order.
constexpr const char16_t* kNomeTipo[kQtdTipos] = {
    u"CPF",
    u"CNPJ",
    u"UF",
    u"Inscrição Estadual",
    u"Número de Cheque",
    u"PIS",
    u"CEP",
    u"Número de Cartão",
    u"SUFRAMA",
    u"GTIN",
    u"Renavam",
    u"E-Mail",
    u"Carteira Nacional de Habilitação",
    u"Prefixo do Código GTIN",
    u"CAEPF",
    u"Placa",
    u"Número Cartão Nacional do SUS",
};

// Validar asks this before it indexes kNomeTipo, which has no entry past docCNS.
bool TipoConhecido(TZuvoValTipoDocto tipo) { return static_cast<int>(tipo) < kQtdTipos; }

[[noreturn]] void TipoInvalido() { throw Exception(ZuvoStr(u"Tipo de documento informado inválido!")); }

// Empty text is refused, so after a true answer callers may read front(), back() or size() - 1
// without a further test. Only ASCII digits pass, which keeps every c - '0' between 0 and 9.
bool IsDigitString(std::u16string_view s) {
  if (s.empty()) return false;
  for (char16_t c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Accented letters are dropped along with the punctuation, not replaced by their plain form.
std::u16string KeepAsciiAlnum(std::u16string_view s) {
  std::u16string out;
  for (char16_t c : s)
    if (IsAsciiAlnum(c)) out.push_back(c);
  return out;
}

// d must be 0 to 9; a 10 would come out as a colon, so remainders are reduced to one digit before
// they get here.
char16_t DigitChar(int d) { return static_cast<char16_t>(u'0' + d); }

// The shape of a CNPJ since July 2026: twelve characters of 0-9 and A-Z, two check digits.
bool FormaDeCNPJ(std::u16string_view s) {
  // The length test comes first because the indexing and substr(12) below need fourteen
  // characters. Lower-case letters fail, so text has to be upper-cased beforehand.
  if (s.size() != 14) return false;
  for (size_t i = 0; i < 12; ++i)
    if (!((s[i] >= u'0' && s[i] <= u'9') || (s[i] >= u'A' && s[i] <= u'Z'))) return false;
  return IsDigitString(s.substr(12));
}

// A check digit of an alphanumeric CNPJ: each character weighs its ASCII code less 48 (digits
// keep their value, "A" is 17), weights 2 to 9 from the right, restarting.
int DigitoCNPJAlfanumerico(std::u16string_view base) {
  // With twelve characters the leftmost weighs 5, and with thirteen it weighs 6, so the same loop
  // serves both check digits.
  int soma = 0, peso = 2;
  for (size_t i = base.size(); i-- > 0;) {
    soma += (base[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // A sum of 24 leaves 2 and gives 9; a sum of 23 leaves 1, which would give 10, so remainders 0
  // and 1 both become 0.
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Eight units, or eight weights, one vector. A scalar is taken from one as a vector's own type:
// clang, which builds the fuzzing target, crashes on a char16_t there.
using OitoUnidades = uint16_t __attribute__((vector_size(16)));

// Whether any lane of a comparison's answer holds.
template <class Marcas>
bool Algum(Marcas marcas) {
  // A vector comparison fills a lane with ones or with zeros, so any bit set in the sixteen bytes
  // means that some lane held. The assertion keeps the copy from leaving part of the vector
  // unread.
  static_assert(sizeof marcas == 2 * sizeof(uint64_t));
  uint64_t metades[2];
  std::memcpy(metades, &marcas, sizeof metades);
  return (metades[0] | metades[1]) != 0;
}

// The sum of the eight lanes, each of them and every sum of them below 2^16: added four lanes
// at a time, then in halves, in plain words.
unsigned Soma(OitoUnidades v) {
  // Lanes 1 to 8 add up as 6, 8, 10, 12, then 16 and 20 in the low two lanes, then 36 in the
  // lowest. The upper lanes keep partial sums, which the final mask removes. A lane sum reaching
  // 2^16 would carry into its neighbour and spoil the result.
  uint64_t metades[2];
  std::memcpy(metades, &v, sizeof metades);
  uint64_t x = metades[0] + metades[1];
  x += x >> 32;
  x += x >> 16;
  return static_cast<unsigned>(x & 0xFFFF);
}

// Whether the characters are one repeated.
bool TodosIguais(std::u16string_view s) { return s.find_first_not_of(s.front()) == std::u16string_view::npos; }

}  // namespace

bool CPFValido(std::u16string_view cpf) {
  // Both copies below read sixteen bytes, so this test must precede them. There is no padding or
  // stripping here: a masked or shortened CPF is refused.
  if (cpf.size() != 11) return false;
  // The eleven units as two vectors of eight, the second overlapping the first.
  OitoUnidades inicio, fim;
  // The string's data need not be aligned for a vector, hence memcpy. The first vector holds units
  // 0 to 7 and the second units 3 to 10.
  std::memcpy(&inicio, cpf.data(), sizeof inicio);
  std::memcpy(&fim, cpf.data() + cpf.size() - 8, sizeof fim);
  // A unit below '0' wraps around to a large value, as one above '9' is.
  const OitoUnidades digitos = inicio - uint16_t{u'0'};
  // A row of one digit has right check digits and names no one.
  const OitoUnidades primeiro = OitoUnidades{} + static_cast<uint16_t>(cpf[0]);
  // Between them the two vectors cover all eleven units, so the first test finds any non-digit and
  // the second refuses a number whose units all equal the first. Past this point the subtractions
  // of '0' cannot wrap.
  if (Algum((digitos > 9) | (fim - uint16_t{u'0'} > 9)) || !Algum((inicio != primeiro) | (fim != primeiro)))
    return false;
  // The first nine digits weigh 10 down to 2 for the first check digit and one more each for the
  // second, where the first check digit weighs 2: the ninth is weighed apart, the eight before it
  // in one vector.
  static constexpr OitoUnidades kPesos1 = {10, 9, 8, 7, 6, 5, 4, 3}, kPesos2 = {11, 10, 9, 8, 7, 6, 5, 4};
  // For 111444777 the eight-lane sum is 148, plus 2 x 7 makes 162, which leaves 8 and gives 3. The
  // second sum is 177 + 3 x 7 + 2 x 3 = 204, which leaves 6 and gives 5, so the number ends in 35.
  const unsigned nono = cpf[8] - u'0', dv1 = cpf[9] - u'0', dv2 = cpf[10] - u'0';
  const auto digito = [](unsigned soma) {
    const unsigned resto = soma % 11;
    return resto < 2 ? 0u : 11 - resto;
  };
  // The second digit is worked out from dv1 as typed. That is sound because && reaches it only
  // once dv1 has proved right. The largest lane sum is 9 x 60 = 540, well inside what Soma
  // accepts.
  return dv1 == digito(Soma(digitos * kPesos1) + 2 * nono) && dv2 == digito(Soma(digitos * kPesos2) + 3 * nono + 2 * dv1);
}

bool CNPJValido(std::u16string_view cnpj) {
  if (!FormaDeCNPJ(cnpj) || TodosIguais(cnpj)) return false;
  // One routine serves numeric and alphanumeric numbers, since a digit's weight value is the digit
  // itself. The thirteen characters of the second call include the first check digit as typed,
  // already confirmed by the first comparison.
  return cnpj[12] - u'0' == DigitoCNPJAlfanumerico(cnpj.substr(0, 12)) &&
         cnpj[13] - u'0' == DigitoCNPJAlfanumerico(cnpj.substr(0, 13));
}

// An empty result means that the text is not an alphanumeric CNPJ, which includes every purely
// numeric document; callers then fall back to digits. The result has the right shape, but its
// check digits are not tested here.
std::u16string CNPJAlfanumerico(std::u16string_view documento) {
  std::u16string s;
  s.reserve(documento.size());
  bool letra = false;
  for (char16_t c : documento) {
    // Upper-casing before the tests lets lower-case letters count; whatever is then neither letter
    // nor digit is skipped as punctuation.
    c = MaiusculaAscii(c);
    if (c >= u'A' && c <= u'Z') letra = true;
    else if (c < u'0' || c > u'9') continue;
    s.push_back(c);
  }
  if (!letra) return {};
  // A field wider than the document (15 in CNAB 240 files) carries zeros on its left.
  const size_t excesso = s.size() > 14 ? s.size() - 14 : 0;
  // A document is cut only where the surplus is all zeros. In 012ABC34501DE35 the surplus is 1 and
  // the first other character is at index 1, so the zero goes; with 9 in front the index would be
  // 0 and the text is refused.
  if (s.find_first_not_of(u'0') < excesso) return {};
  s.erase(0, excesso);
  return FormaDeCNPJ(s) ? s : std::u16string();
}

bool CNPJAlfanumericoValido(std::u16string_view documento) {
  // The shape alone is not enough: ValidarCNPJ returns a message, and an empty message is what
  // means valid.
  const std::u16string cnpj = CNPJAlfanumerico(documento);
  return !cnpj.empty() && ValidarCNPJ(cnpj).empty();
}

std::u16string DocumentoLimpo(std::u16string_view documento) {
  std::u16string cnpj = CNPJAlfanumerico(documento);
  // Letters are kept only when they form a CNPJ with correct check digits. Otherwise they are
  // treated as stray text around a numeric document and only its digits remain.
  return !cnpj.empty() && ValidarCNPJ(cnpj).empty() ? cnpj : OnlyNumber(documento);
}

bool MesmoDocumento(std::u16string_view a, std::u16string_view b) {
  const auto chave = [](std::u16string_view documento) {
    std::u16string s = DocumentoLimpo(documento);
    // Leading zeros are dropped so that a document stored as a number matches its padded form.
    // Where nothing but zeros is found the search returns npos, which min turns into the whole
    // length, leaving an empty key.
    s.erase(0, std::min(s.find_first_not_of(u'0'), s.size()));
    return s;
  };
  const std::u16string x = chave(a);
  // Two blank or all-zero documents both give an empty key, and that must not count as a match.
  return !x.empty() && x == chave(b);
}

void TZuvoValidador::SetDocumento(std::u16string_view Value) {
  // Setting the same text again keeps the message and the digit of the last validation; only a new
  // text puts back the notice that Validar has not run.
  if (Value == fsDocumento) return;
  fsDocumento = Value;
  fsMsgErro = u"Função Validar não foi chamada";
  fsDigitoCalculado.clear();
  // This uses the kind and the ignored characters as they are now. Either may change later, so
  // Validar cleans the text again.
  fsDocto = LimpaDocto(fsDocumento);
}

std::u16string TZuvoValidador::MsgErro() const { return ZuvoStr(fsMsgErro); }

std::u16string TZuvoValidador::LimpaDocto(std::u16string_view AString) const {
  // An address is only trimmed: dropping ignored characters or changing case would turn it into
  // another address.
  if (fsTipoDocto == docEmail) return Trim(AString);
  std::u16string out;
  out.reserve(AString.size());
  for (char16_t c : AString) {
    if (fsIgnorarChar.find(c) != std::u16string::npos) continue;
    out.push_back(MaiusculaAscii(c));
  }
  // Trimming comes last because removing an ignored character can expose a blank: with the full
  // stop ignored, ". 123" first becomes " 123".
  return Trim(out);
}

bool TZuvoValidador::Validar() {
  fsMsgErro.clear();
  // Starts again from fsDocumento because the routines pad fsDocto in place; a second call must
  // not work on the padded text of the first.
  fsDocto = LimpaDocto(fsDocumento);
  fsDigitoCalculado.clear();
  // An unknown kind raises even when fsRaiseExcept is off, since it is a caller's mistake and not
  // a bad document.
  if (!TipoConhecido(fsTipoDocto)) TipoInvalido();

  if (fsDocto.empty()) {
    // An allowed blank ends here, so the routines below receive a text with at least one
    // character.
    if (fsPermiteVazio) return true;
    fsMsgErro = std::u16string(kNomeTipo[fsTipoDocto]) + u" não pode ser vazio.";
  }

  if (fsMsgErro.empty()) {
    switch (fsTipoDocto) {
      case docCPF: ValidarCPF(); break;
      case docCNPJ: ValidarCNPJ(); break;
      case docUF: ValidarUF(fsDocto); break;
      case docInscEst: ValidarIE(); break;
      case docNumCheque: ValidarCheque(); break;
      case docPIS: ValidarPIS(); break;
      case docCEP: ValidarCEP(); break;
      case docCartaoCredito: ValidarCartaoCredito(); break;
      case docSuframa: ValidarSuframa(); break;
      case docGTIN: ValidarGTIN(); break;
      case docRenavam: ValidarRenavam(); break;
      case docEmail: ValidarEmail(); break;
      case docCNH: ValidarCNH(); break;
      case docPrefixoGTIN: ValidarPrefixoGTIN(); break;
      case docCAEPF: ValidarCAEPF(); break;
      case docPlacaMercosul: ValidarPlaca(); break;
      case docCNS: ValidarCNS(); break;
      default: TipoInvalido();
    }
  }

  if (fsMsgErro.empty()) return true;
  // The handler runs before the exception, so it hears of the error even when the call then ends
  // by throwing.
  if (fsOnMsgErro) fsOnMsgErro(fsMsgErro);
  if (fsRaiseExcept) throw Exception(ZuvoStr(fsMsgErro));
  return false;
}

// The caller must have set the weights and the formula of fsModulo: ValidarCPF sets its own, while
// ValidarCNPJ and ValidarCAEPF take CalculoPadrao. The base comes by value because the first digit
// is appended to it.
std::u16string TZuvoValidador::DoisDigitos(std::u16string base) {
  // The second digit is computed over the base followed by the first, with the same weights.
  fsModulo.SetDocumento(base);
  fsModulo.Calcular();
  const char16_t d1 = DigitChar(fsModulo.DigitoFinal());
  base.push_back(d1);
  fsModulo.SetDocumento(base);
  fsModulo.Calcular();
  return {d1, DigitChar(fsModulo.DigitoFinal())};
}

void TZuvoValidador::ValidarCPF() {
  // Padding precedes the length test, so a CPF that lost its leading zeros can still be accepted
  // when fsAjustarTamanho is on.
  if (fsAjustarTamanho) fsDocto = PadLeft(fsDocto, 11, u'0');
  if (fsDocto.size() != 11 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"CPF deve ter 11 dígitos. (Apenas números)";
    return;
  }
  static constexpr std::u16string_view kRepetidos =
      u"11111111111.22222222222.33333333333.44444444444.55555555555.66666666666.77777777777."
      u"88888888888.99999999999.00000000000";
  // The full stops between the rows matter: fsDocto is eleven digits by now, so it can match one
  // whole row but never the end of one joined to the start of the next.
  if (kRepetidos.find(fsDocto) != std::u16string_view::npos) {
    fsMsgErro = u"CPF inválido !";
    return;
  }

  // The starting weight is cleared too: the calculator is reachable through Modulo, and a weight
  // left there by a caller would otherwise shift every CPF weight.
  fsModulo.SetMultiplicadorInicial(2);
  // Weights 2 to 11 cover the ten digits of the second pass without restarting; the nine of the
  // first pass use 2 to 10.
  fsModulo.SetMultiplicadorFinal(11);
  fsModulo.SetMultiplicadorAtual(0);
  fsModulo.SetFormulaDigito(frModulo11);
  fsDigitoCalculado = DoisDigitos(fsDocto.substr(0, 9));

  if (fsDocto.compare(9, 2, fsDigitoCalculado) != 0) {
    fsMsgErro = u"CPF inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Dígito calculado: " + fsDigitoCalculado;
  }
}

void TZuvoValidador::ValidarCNPJ() {
  if (fsAjustarTamanho) fsDocto = PadLeft(fsDocto, 14, u'0');
  if (!FormaDeCNPJ(fsDocto)) {
    fsMsgErro = u"CNPJ deve ter 14 dígitos. (Apenas números)";
    return;
  }
  // A sum of 0 goes with check digits 00, so a row of zeros would agree with itself and has to be
  // refused by name.
  if (fsDocto == u"00000000000000") {
    fsMsgErro = u"CNPJ inválido.";
    return;
  }

  if (IsDigitString(fsDocto)) {
    fsModulo.CalculoPadrao();
    fsDigitoCalculado = DoisDigitos(fsDocto.substr(0, 12));
  } else {
    // The calculator counts a letter as 0; an alphanumeric CNPJ weighs its letters.
    std::u16string base = fsDocto.substr(0, 12);
    // The first digit joins the base before the second is computed, which therefore weighs
    // thirteen characters. Afterwards base.back() is still that first digit.
    base.push_back(DigitChar(DigitoCNPJAlfanumerico(base)));
    fsDigitoCalculado = {base.back(), DigitChar(DigitoCNPJAlfanumerico(base))};
  }

  if (fsDocto.compare(12, 2, fsDigitoCalculado) != 0) {
    fsMsgErro = u"CNPJ inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Digito calculado: " + fsDigitoCalculado;
  }
}

// Call this before the length test, which sees the padded text; it changes nothing when
// fsAjustarTamanho is off.
void TZuvoValidador::AjustaTamanho(int tamanho) {
  if (fsAjustarTamanho) fsDocto = PadLeft(fsDocto, tamanho, u'0');
}

void TZuvoValidador::ValidarPIS() {
  AjustaTamanho(11);
  if (fsDocto.size() != 11 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"PIS deve ter 11 dígitos. (Apenas números)";
    return;
  }
  fsModulo.CalculoPadrao();
  // The formula is set after CalculoPadrao so that the PIS rule is the one in force when the digit
  // is computed.
  fsModulo.SetFormulaDigito(frModulo10PIS);
  fsModulo.SetDocumento(std::u16string_view(fsDocto).substr(0, 10));
  fsModulo.Calcular();
  fsDigitoCalculado = IntToStr(fsModulo.DigitoFinal());
  if (fsDocto[10] != fsDigitoCalculado[0]) {
    fsMsgErro = u"PIS inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Dígito calculado: " + fsDigitoCalculado;
  }
}

namespace {

// Bounds are eight-digit text, both included, so that they compare directly with fsDocto and keep
// their leading zeros.
struct FaixaCEP {
  std::u16string_view primeiro, ultimo, uf;
};

// A state may have several rows, as AM, DF and GO do. Codes below 01000000 and from 78900000 to
// 78999999 are in no row, so they are refused even without a state.
constexpr FaixaCEP kFaixasCEP[] = {
    {u"01000000", u"19999999", u"SP"}, {u"20000000", u"28999999", u"RJ"}, {u"29000000", u"29999999", u"ES"},
    {u"30000000", u"39999999", u"MG"}, {u"40000000", u"48999999", u"BA"}, {u"49000000", u"49999999", u"SE"},
    {u"50000000", u"56999999", u"PE"}, {u"57000000", u"57999999", u"AL"}, {u"58000000", u"58999999", u"PB"},
    {u"59000000", u"59999999", u"RN"}, {u"60000000", u"63999999", u"CE"}, {u"64000000", u"64999999", u"PI"},
    {u"65000000", u"65999999", u"MA"}, {u"66000000", u"68899999", u"PA"}, {u"68900000", u"68999999", u"AP"},
    {u"69000000", u"69299999", u"AM"}, {u"69300000", u"69399999", u"RR"}, {u"69400000", u"69899999", u"AM"},
    {u"69900000", u"69999999", u"AC"}, {u"70000000", u"72799999", u"DF"}, {u"72800000", u"72999999", u"GO"},
    {u"73000000", u"73699999", u"DF"}, {u"73700000", u"76799999", u"GO"}, {u"77000000", u"77999999", u"TO"},
    {u"78000000", u"78899999", u"MT"}, {u"76800000", u"76999999", u"RO"}, {u"79000000", u"79999999", u"MS"},
    {u"80000000", u"87999999", u"PR"}, {u"88000000", u"89999999", u"SC"}, {u"90000000", u"99999999", u"RS"},
};

}  // namespace

void TZuvoValidador::ValidarCEP() {
  if (fsAjustarTamanho) fsDocto = PadLeft(Trim(fsDocto), 8, u'0');
  if (fsDocto.size() != 8 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"CEP deve ter 8 dígitos. (Apenas números)";
    return;
  }
  fsComplemento = Trim(fsComplemento);
  if (!fsComplemento.empty()) {
    // The state is optional, but one that is given must itself be valid. Its message is kept,
    // since a complaint about the CEP would hide the real cause.
    ValidarUF(fsComplemento);
    if (!fsMsgErro.empty()) return;
  }
  // Comparing text gives numeric order only because both sides are eight digits, as tested above.
  // 69350000 falls in the RR row, so with AM as the state no row accepts it and the message below
  // is set.
  for (const FaixaCEP& f : kFaixasCEP)
    if (f.primeiro <= fsDocto && fsDocto <= f.ultimo && (fsComplemento.empty() || fsComplemento == f.uf)) return;
  fsMsgErro = fsComplemento.empty() ? std::u16string(u"CEP inválido !")
                                    : u"CEP inválido para " + fsComplemento + u" !";
}

void TZuvoValidador::ValidarCNH() {
  if (fsDocto.size() != 11 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"C.N.H. deve ter 11 dígitos. (Apenas números)";
    return;
  }
  if (fsDocto == std::u16string(11, fsDocto[0])) {
    fsMsgErro = u"C.N.H. não deve conter números repetidos !";
    return;
  }
  // The first sum weighs the nine digits 9 down to 1 and the second 1 up to 9. For 123456789 they
  // are 165 and 285, leaving 0 and 10, so both check digits are 0.
  int soma1 = 0, soma2 = 0;
  for (int i = 0; i < 9; ++i) {
    const int d = fsDocto[static_cast<size_t>(i)] - u'0';
    soma1 += d * (9 - i);
    soma2 += d * (i + 1);
  }
  const int vResto = soma1 % 11;
  // When the first remainder is 10, its digit becomes 0 and the second remainder is lowered by 2.
  // A second remainder of 0 then goes to -2 and wraps to 9; a 1 goes to -1, wraps to 10 and ends
  // as 0.
  const int vBase = vResto == 10 ? -2 : 0;
  const int dv1 = vResto > 9 ? 0 : vResto;
  int dv2 = soma2 % 11 + vBase;
  if (dv2 < 0) dv2 += 11;
  if (dv2 > 9) dv2 = 0;
  if (fsDocto[9] != DigitChar(dv1) || fsDocto[10] != DigitChar(dv2)) fsMsgErro = u"C.N.H. Inválida !!";
}

void TZuvoValidador::ValidarRenavam() {
  AjustaTamanho(11);
  if (fsDocto.size() != 11 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"RENAVAM deve ter 11 dígitos. (Apenas números)";
    return;
  }
  static constexpr std::u16string_view kPesos = u"3298765432";
  int vSoma = 0;
  for (size_t i = 0; i < kPesos.size(); ++i) vSoma += (fsDocto[i] - u'0') * (kPesos[i] - u'0');
  // Multiplying by 10 modulo 11 gives the same digit as 11 less the remainder: a sum of 24 gives
  // 240 % 11 = 9. A sum of 23 gives 10, which the next line turns into 0.
  int vDV = vSoma * 10 % 11;
  if (vDV == 10) vDV = 0;
  fsDigitoCalculado = IntToStr(vDV);
  if (fsDocto[10] != DigitChar(vDV)) {
    fsMsgErro = u"RENAVAM inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Dígito calculado: " + fsDigitoCalculado;
  }
}

std::u16string TZuvoValidador::CalcularDV(std::u16string_view ACodigoGTIN) {
  // Padding to thirteen puts the last digit at position 13 whatever the code's length, so it
  // weighs 3 and the weights alternate leftwards. 1234567 sums to 60, and the outer remainder
  // turns 10 into 0.
  const std::u16string codigo = PadLeft(ACodigoGTIN, 13, u'0');
  int soma = 0;
  for (int i = 13; i >= 1; --i) soma += (codigo[static_cast<size_t>(i - 1)] - u'0') * (i % 2 == 1 ? 3 : 1);
  return IntToStr((10 - soma % 10) % 10);
}

void TZuvoValidador::ValidarGTIN() {
  if (!IsDigitString(fsDocto)) {
    fsMsgErro = u"Código GTIN inválido, o código GTIN deve conter somente números.";
    return;
  }
  const size_t n = fsDocto.size();
  if (n != 8 && n != 12 && n != 13 && n != 14) {
    fsMsgErro = u"Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.";
    return;
  }
  // At most thirteen digits are passed, since the longest accepted code has fourteen, so they fit
  // the width CalcularDV works with.
  fsDigitoCalculado = CalcularDV(std::u16string_view(fsDocto).substr(0, n - 1));
  if (fsDocto[n - 1] != fsDigitoCalculado[0]) {
    fsMsgErro = u"Código GTIN inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u" Dígito calculado: " + fsDigitoCalculado;
  }
}

namespace {

// GS1 prefixes in use (first and last, both included).
struct FaixaPrefixoGTIN {
  int primeiro, ultimo;
};

// The rows are searched one by one, so their order does not matter. Prefixes are plain integers:
// 000 to 019 is the row 0 to 19. Those from 140 to 199 are in no row and are refused.
constexpr FaixaPrefixoGTIN ARRAY_PREFIX_GTIN[] = {
    {0, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 139}, {200, 299}, {300, 379}, {380, 380},
    {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440}, {450, 459}, {490, 499}, {460, 469},
    {470, 470}, {471, 471}, {474, 474}, {475, 475}, {476, 476}, {477, 477}, {478, 478}, {479, 479},
    {480, 480}, {481, 481}, {482, 482}, {483, 483}, {484, 484}, {485, 485}, {486, 486}, {487, 487},
    {488, 488}, {489, 489}, {500, 509}, {520, 521}, {528, 528}, {529, 529}, {530, 530}, {531, 531},
    {535, 535}, {539, 539}, {540, 549}, {560, 560}, {569, 569}, {570, 579}, {590, 590}, {594, 594},
    {599, 599}, {600, 601}, {603, 603}, {604, 604}, {608, 608}, {609, 609}, {611, 611}, {613, 613},
    {615, 615}, {616, 616}, {618, 618}, {619, 619}, {620, 620}, {621, 621}, {622, 622}, {623, 623},
    {624, 624}, {625, 625}, {626, 626}, {627, 627}, {628, 628}, {629, 629}, {640, 649}, {690, 699},
    {700, 709}, {729, 729}, {730, 739}, {740, 740}, {741, 741}, {742, 742}, {743, 743}, {744, 744},
    {745, 745}, {746, 746}, {750, 750}, {754, 755}, {759, 759}, {760, 769}, {770, 771}, {773, 773},
    {775, 775}, {777, 777}, {778, 779}, {780, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 839},
    {840, 849}, {850, 850}, {858, 858}, {859, 859}, {860, 860}, {865, 865}, {867, 867}, {868, 869},
    {870, 879}, {880, 880}, {884, 884}, {885, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896},
    {899, 899}, {900, 919}, {930, 939}, {940, 949}, {950, 950}, {951, 951}, {955, 955}, {958, 958},
    {960, 969}, {977, 977}, {978, 979}, {980, 980}, {981, 984}, {990, 999},
};

}  // namespace

void TZuvoValidador::ValidarPrefixoGTIN() {
  // The full check comes first: it guarantees digits and a length of 8, 12, 13 or 14, on which the
  // fixed positions below depend.
  ValidarGTIN();
  if (!fsMsgErro.empty()) return;
  // A GTIN-8 has its prefix after six leading zeros; every longer code right after the first
  // character of the 14-digit form.
  const std::u16string codigo = PadLeft(Trim(fsDocto), 14, u'0');
  // 7891234567895 pads to 07891234567895, whose first six are not zero, so the prefix is
  // characters 2 to 4, 789. The short 78912342 pads to 00000078912342 and yields 789 from
  // characters 7 to 9.
  const int prefixo = StrToIntDef(Copy(codigo, 1, 6), 0) != 0 ? StrToIntDef(Copy(codigo, 2, 3), 0)
                                                               : StrToIntDef(Copy(codigo, 7, 3), 0);
  for (const FaixaPrefixoGTIN& f : ARRAY_PREFIX_GTIN)
    if (f.primeiro <= prefixo && prefixo <= f.ultimo) return;
  fsMsgErro = u"Prefixo \"" + IntToStr(prefixo) + u"\" do GTIN \"" + fsDocumento + u"\" informado inválido";
}

// Rebuilds the whole card from its first eleven digits and compares all fifteen. Those digits
// weigh 15 down to 5, because weights 4 to 1 belong to the four places after them. The 2 added to
// the sum below is the 1 of "001", which stands at weight 2.
bool TZuvoValidador::validaCnsInic12() {
  fsModulo.SetMultiplicadorInicial(5);
  fsModulo.SetMultiplicadorFinal(15);
  fsModulo.SetMultiplicadorAtual(0);
  fsModulo.SetFormulaDigito(frModulo11);
  const std::u16string base = fsDocto.substr(0, 11);
  fsModulo.SetDocumento(base);
  fsModulo.Calcular();
  const int soma = fsModulo.SomaDigitos();
  // A remainder of 1 would give the digit 10: the number then carries "001" and a digit
  // computed over the sum plus 2, which always comes to 8.
  const std::u16string candidato = soma % 11 == 1 ? base + u"001" + IntToStr(11 - (soma + 2) % 11)
                                                  : base + u"000" + IntToStr(fsModulo.DigitoFinal());
  return candidato == fsDocto;
}

// Nothing is rebuilt here: all fifteen digits, the last included, weigh 15 down to 1, and the sum
// must be a multiple of 11.
bool TZuvoValidador::validaCnsInic789() {
  fsModulo.SetMultiplicadorInicial(1);
  fsModulo.SetMultiplicadorFinal(15);
  fsModulo.SetMultiplicadorAtual(0);
  fsModulo.SetFormulaDigito(frModulo11);
  fsModulo.SetDocumento(fsDocto);
  fsModulo.Calcular();
  return fsModulo.SomaDigitos() % 11 == 0;
}

void TZuvoValidador::ValidarCNS() {
  AjustaTamanho(15);
  if (fsDocto.size() != 15) {
    fsMsgErro = u"O número do Cartão Nacional do SUS deve ter 15 dígitos";
    return;
  }
  // The sums count a non-digit as 0, so a card with letters in it could otherwise pass.
  bool valido = IsDigitString(fsDocto);
  if (valido) {
    const char16_t c = fsDocto[0];
    // The first digit chooses the rule; any other start, such as the 0 of a padded number, is
    // refused.
    if (c == u'1' || c == u'2')
      valido = validaCnsInic12();
    else if (c == u'7' || c == u'8' || c == u'9')
      valido = validaCnsInic789();
    else
      valido = false;
  }
  if (!valido) fsMsgErro = u"O número do Cartão Nacional do SUS informado é inválido!";
}

void TZuvoValidador::ValidarSuframa() {
  if (fsDocto.size() < 9 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)";
    return;
  }
  fsModulo.CalculoPadrao();
  // The first eight digits are the base and the ninth is the check digit; the minimum of nine
  // above is what makes index 8 exist.
  fsModulo.SetDocumento(std::u16string_view(fsDocto).substr(0, 8));
  fsModulo.Calcular();
  fsDigitoCalculado = IntToStr(fsModulo.DigitoFinal());
  if (fsDocto[8] != fsDigitoCalculado[0]) {
    fsMsgErro = u"Número SUFRAMA inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u" Dígito calculado: " + fsDigitoCalculado;
  }
}

void TZuvoValidador::ValidarCartaoCredito() {
  if (!IsDigitString(fsDocto)) {
    fsMsgErro = u"Cartão deve ter apenas Números";
    return;
  }
  // The doubling starts at the digit next to the check digit and alternates leftwards, so a
  // number of any length (15-digit cards included) is weighed as its issuer weighs it.
  int64_t soma = 0;
  int multiplicador = 2;
  // The test decrements i before the body runs, so the first digit weighed is the one before the
  // check digit. A single digit gives no pass and a sum of 0.
  for (size_t i = fsDocto.size() - 1; i-- > 0;) {
    const int produto = (fsDocto[i] - u'0') * multiplicador;
    // A doubled digit counts as the sum of its own digits: 7 x 2 = 14 adds 5. The multiplier then
    // alternates between 2 and 1 as 3 less itself.
    soma += produto / 10 + produto % 10;
    multiplicador = 3 - multiplicador;
  }
  fsDigitoCalculado = IntToStr((10 - soma % 10) % 10);
  if (fsDocto.back() != fsDigitoCalculado[0]) {
    fsMsgErro = u"Numero do Cartão Inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Dígito calculado: " + fsDigitoCalculado;
  }
}

void TZuvoValidador::ValidarEmail() {
  // Reads the document as set: a blank around the address makes it invalid.
  const std::u16string& email = fsDocumento;
  if (email.size() < 8) {
    fsMsgErro = u"e-mail não pode conter menos do que 8 caracteres!";
    return;
  }
  static constexpr std::u16string_view kProibidos =
      u" àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&*§!()][{}<>\u02DC\u02C6´ªº+¹²³";
  constexpr auto npos = std::u16string::npos;
  // The error is set in advance, so each early return below is a refusal; only a text that passes
  // every test reaches the clear() at the end.
  fsMsgErro = u"e-mail inválido!";
  const size_t arroba = email.find(u'@');
  if (arroba == npos || email.find(u'@', arroba + 1) != npos) return;
  if (email.find(u'.') == npos || email.find(u"..") != npos) return;
  if (email.front() == u'.' || email.front() == u'@' || email.back() == u'.' || email.back() == u'@') return;
  // Indexing on both sides of the @ stays in range because the line above has refused an @ in
  // first or last place.
  if (email[arroba + 1] == u'.' || email[arroba - 1] == u'.') return;
  if (email.find(u'.', arroba + 1) == npos) return;
  if (email.find_first_of(kProibidos) != npos) return;
  fsMsgErro.clear();
}

void TZuvoValidador::ValidarPlaca() {
  // Only the length and the kind of characters are tested, not their order, so ABC1234 and ABC1D23
  // both pass.
  if (fsDocto.size() != 7 || !StrIsAlphaNum(fsDocto))
    fsMsgErro = u"Placa deve ter 7 dígitos. (Somente letras e números)";
}

void TZuvoValidador::ValidarCAEPF() {
  AjustaTamanho(14);
  if (fsDocto.size() != 14 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"CAEPF deve ter 14 dígitos. (Apenas números)";
    return;
  }
  if (fsDocto == u"00000000000000") {
    fsMsgErro = u"CAEPF inválido.";
    return;
  }
  // The CNPJ digits of the first twelve, read as a number, plus 12 (kept to two digits).
  fsModulo.CalculoPadrao();
  const std::u16string cnpj = DoisDigitos(fsDocto.substr(0, 12));
  // Digits 95 become 107, kept as 7. IntToStrZero then writes 07, because the comparison below
  // needs two characters.
  int v = (cnpj[0] - u'0') * 10 + (cnpj[1] - u'0') + 12;
  if (v > 99) v -= 100;
  fsDigitoCalculado = IntToStrZero(v, 2);
  if (fsDocto.compare(12, 2, fsDigitoCalculado) != 0) {
    fsMsgErro = u"CAEPF inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Digito calculado: " + fsDigitoCalculado;
  }
}

void TZuvoValidador::ValidarCheque() {
  if (!IsDigitString(fsDocto)) {
    fsMsgErro = u"Digite apenas os números do Cheque";
    return;
  }
  fsModulo.CalculoPadrao();
  // No length is imposed: the last digit checks whatever precedes it. The digit test above has
  // refused empty text, so size() - 1 cannot wrap.
  fsModulo.SetDocumento(std::u16string_view(fsDocto).substr(0, fsDocto.size() - 1));
  fsModulo.Calcular();
  fsDigitoCalculado = IntToStr(fsModulo.DigitoFinal());
  if (fsDocto.back() != fsDigitoCalculado[0]) {
    fsMsgErro = u"Número de Cheque inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Dígito correto: " + fsDigitoCalculado;
  }
}

std::u16string TZuvoValidador::Formatar() const {
  // Works from the document as set, so it needs no earlier Validar and does not see the padding
  // done there. Kinds without a mask return the cleaned text.
  const std::u16string doc = LimpaDocto(fsDocumento);
  switch (fsTipoDocto) {
    case docCPF: return FormatarCPF(doc);
    case docCNPJ: return FormatarCNPJ(doc);
    case docInscEst: return FormatarIE(doc, fsComplemento);
    case docNumCheque: return FormatarCheque(doc);
    case docPIS: return FormatarPIS(doc);
    case docCEP: return FormatarCEP(doc);
    case docSuframa: return FormatarSUFRAMA(doc);
    case docCAEPF: return FormatarCAEPF(doc);
    case docPlacaMercosul: return FormatarPlaca(doc);
    default: return doc;
  }
}

std::u16string ValidarDocumento(TZuvoValTipoDocto TipoDocto, std::u16string_view Documento,
                                std::u16string_view Complemento) {
  TZuvoValidador v;
  // With raising off, an invalid document comes back as the message text and a valid one as an
  // empty string. An unknown kind still throws.
  v.SetRaiseExcept(false);
  v.SetPermiteVazio(false);
  v.SetTipoDocto(TipoDocto);
  v.SetDocumento(Documento);
  v.SetComplemento(Complemento);
  return v.Validar() ? std::u16string() : v.MsgErro();
}

std::u16string ValidarCPF(std::u16string_view Documento) { return ValidarDocumento(docCPF, Documento, u""); }

std::u16string ValidarCNPJ(std::u16string_view Documento) { return ValidarDocumento(docCNPJ, Documento, u""); }

// ---- Printed masks ----

std::u16string FormatarCPF(std::u16string_view AValue) {
  // Copy counts from 1. 1234567890 is padded to 01234567890 and printed as 012.345.678-90.
  const std::u16string s = PadLeft(OnlyNumber(AValue), 11, u'0');
  return Copy(s, 1, 3) + u"." + Copy(s, 4, 3) + u"." + Copy(s, 7, 3) + u"-" + Copy(s, 10, 2);
}

std::u16string FormatarCNPJ(std::u16string_view AValue) {
  // The alphanumeric form is tried first because OnlyNumber would lose its letters. Its shape is
  // enough here; wrong check digits do not stop the mask.
  const std::u16string alfanumerico = CNPJAlfanumerico(AValue);
  const std::u16string s = alfanumerico.empty() ? PadLeft(OnlyNumber(AValue), 14, u'0') : alfanumerico;
  return Copy(s, 1, 2) + u"." + Copy(s, 3, 3) + u"." + Copy(s, 6, 3) + u"/" + Copy(s, 9, 4) + u"-" +
         Copy(s, 13, 2);
}

std::u16string FormatarCAEPF(std::u16string_view AValue) {
  const std::u16string s = PadLeft(OnlyNumber(AValue), 14, u'0');
  return Copy(s, 1, 3) + u"." + Copy(s, 4, 3) + u"." + Copy(s, 7, 3) + u"/" + Copy(s, 10, 3) + u"-" +
         Copy(s, 13, 2);
}

std::u16string FormatarCNPJouCPF(std::u16string_view AValue) {
  const std::u16string s = DocumentoLimpo(AValue);
  // A blank stays blank; padding it would print a CPF made of zeros.
  if (s.empty()) return {};
  // Length alone decides: exactly fourteen characters take the CNPJ mask and any other length the
  // CPF one, so a CNPJ must arrive with its leading zeros.
  return s.size() == 14 ? FormatarCNPJ(s) : FormatarCPF(s);
}

std::u16string FormatarPlaca(std::u16string_view AValue) {
  const std::u16string s = UpperCase(Trim(AValue));
  return Copy(s, 1, 3) + u"-" + Copy(s, 4, 4);
}

std::u16string FormatarCheque(std::u16string_view AValue) {
  const std::u16string s = PadLeft(Trim(AValue), 7, u'0');
  return Copy(s, 1, 6) + u"-" + Copy(s, 7, 1);
}

std::u16string FormatarPIS(std::u16string_view AValue) {
  const std::u16string s = PadLeft(Trim(AValue), 11, u'0');
  return Copy(s, 1, 2) + u"." + Copy(s, 3, 5) + u"." + Copy(s, 8, 3) + u"." + Copy(s, 11, 1);
}

std::u16string FormatarCEP(std::u16string_view AValue) {
  std::u16string s = OnlyNumber(AValue);
  // Up to five digits are read as a code without its suffix: 1310 becomes 01310, then 01310-000.
  // Six or more are read as a full code that lost zeros on the left: 1310100 becomes 01310-100.
  if (s.size() < 5) s = PadLeft(s, 5, u'0');
  s = s.size() == 5 ? PadRight(s, 8, u'0') : PadLeft(s, 8, u'0');
  return Copy(s, 1, 5) + u"-" + Copy(s, 6, 3);
}

std::u16string FormatarSUFRAMA(std::u16string_view AValue) { return std::u16string(AValue); }

std::u16string MascaraIE(std::u16string_view AValue, std::u16string_view UF) {
  const std::u16string uf = UpperCase(UF);
  const size_t lenDoc = AValue.size();
  struct Mascara {
    std::u16string_view uf, mascara;
  };
  static constexpr Mascara kFixas[] = {
      {u"AC", u"**.***.***/***-**"}, {u"AL", u"*********"},     {u"AP", u"*********"},
      {u"AM", u"**.***.***-*"},      {u"BA", u"*******-**"},    {u"CE", u"********-*"},
      {u"DF", u"***********-**"},    {u"ES", u"*********"},     {u"GO", u"**.***.***-*"},
      {u"MA", u"*********"},         {u"MT", u"**********-*"},  {u"MS", u"**.***.***-*"},
      {u"MG", u"***.***.***/****"},  {u"PA", u"**-******-*"},   {u"PB", u"********-*"},
      {u"PR", u"***.*****-**"},      {u"PI", u"*********"},     {u"RJ", u"**.***.**-*"},
      {u"RR", u"********-*"},        {u"SC", u"***.***.***"},   {u"SE", u"**.***.***-*"},
  };
  // These states have one mask whatever the length; those handled below choose between masks by
  // length or by a leading P, except RS.
  for (const Mascara& m : kFixas)
    if (uf == m.uf) return std::u16string(m.mascara);
  if (uf == u"PE") return lenDoc > 9 ? u"**.*.***.*******-*" : u"*******-**";
  if (uf == u"RN") return lenDoc > 9 ? u"**.*.***.***-*" : u"**.***.***-*";
  if (uf == u"RS") return u"***/*******";
  if (uf == u"RO") return lenDoc > 13 ? u"*************-*" : u"***.*****-*";
  if (uf == u"SP") return (lenDoc > 1 && AValue[0] == u'P') ? u"*-********.*/***" : u"***.***.***.***";
  if (uf == u"TO") return lenDoc == 11 ? u"**.**.******-*" : u"**.***.***-*";
  // A state with no mask gets one slot per character and no punctuation.
  return std::u16string(lenDoc, u'*');
}

std::u16string FormatarIE(std::u16string_view AValue, std::u16string_view UF) {
  // The word for an exempt taxpayer is returned as written; otherwise its letters would be spread
  // over the slots of the mask.
  if (UpperCase(Trim(AValue)) == u"ISENTO") return std::u16string(AValue);
  return FormatarMascaraNumerica(KeepAsciiAlnum(AValue), MascaraIE(AValue, UF));
}

std::u16string FormatarMascaraNumerica(std::u16string_view ANumValue, std::u16string_view Mascara) {
  const std::u16string valor = Trim(ANumValue);
  // Lengths are signed because lenMas - lenDoc goes negative when the value is longer than the
  // mask, and an unsigned difference would wrap.
  const int64_t lenMas = static_cast<int64_t>(Mascara.size());
  const int64_t lenDoc = static_cast<int64_t>(valor.size());
  std::u16string out(Mascara.size(), u' ');
  int64_t j = lenMas;
  // Slots are filled from the right, and j moves only on a slot, so punctuation uses up no
  // character. 12345 in ***.*** gives 012.345: once the value runs out, the slots left over take
  // zeros. Leading characters that find no slot are left out.
  for (int64_t i = lenMas; i >= 1; --i) {
    const char16_t m = Mascara[static_cast<size_t>(i - 1)];
    if (m != u'*') {
      out[static_cast<size_t>(i - 1)] = m;
      continue;
    }
    out[static_cast<size_t>(i - 1)] =
        j > lenMas - lenDoc ? valor[static_cast<size_t>(j - (lenMas - lenDoc) - 1)] : u'0';
    --j;
  }
  return out;
}

}  // namespace tavro

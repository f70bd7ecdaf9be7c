#include "util/validador.h"

#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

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

bool TipoConhecido(TZuvoValTipoDocto tipo) { return static_cast<int>(tipo) < kQtdTipos; }

[[noreturn]] void TipoInvalido() { throw Exception(ZuvoStr(u"Tipo de documento informado inválido!")); }

bool IsDigitString(std::u16string_view s) {
  if (s.empty()) return false;
  for (char16_t c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

std::u16string KeepAsciiAlnum(std::u16string_view s) {
  std::u16string out;
  for (char16_t c : s)
    if (IsAsciiAlnum(c)) out.push_back(c);
  return out;
}

char16_t DigitChar(int d) { return static_cast<char16_t>(u'0' + d); }

}  // namespace

void TZuvoValidador::SetDocumento(std::u16string_view Value) {
  if (Value == fsDocumento) return;
  fsDocumento = Value;
  fsMsgErro = u"Função Validar não foi chamada";
  fsDigitoCalculado.clear();
  fsDocto = LimpaDocto(fsDocumento);
}

std::u16string TZuvoValidador::MsgErro() const { return ZuvoStr(fsMsgErro); }

std::u16string TZuvoValidador::LimpaDocto(std::u16string_view AString) const {
  if (fsTipoDocto == docEmail) return Trim(AString);
  std::u16string out;
  out.reserve(AString.size());
  for (char16_t c : AString) {
    if (fsIgnorarChar.find(c) != std::u16string::npos) continue;
    out.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
  }
  return Trim(out);
}

bool TZuvoValidador::Validar() {
  fsMsgErro.clear();
  fsDocto = LimpaDocto(fsDocumento);
  fsDigitoCalculado.clear();
  if (!TipoConhecido(fsTipoDocto)) TipoInvalido();

  if (fsDocto.empty()) {
    if (fsPermiteVazio) return true;
    fsMsgErro = std::u16string(kNomeTipo[fsTipoDocto]) + u" não pode ser vazio.";
  }

  if (fsMsgErro.empty()) {
    switch (fsTipoDocto) {
      case docCPF:
        ValidarCPF();
        break;
      case docCNPJ:
        ValidarCNPJ();
        break;
      default:
        // The check routines of the other kinds are not available yet: refusing the kind is
        // safer than reporting an unchecked document as valid.
        TipoInvalido();
    }
  }

  if (fsMsgErro.empty()) return true;
  if (fsOnMsgErro) fsOnMsgErro(fsMsgErro);
  if (fsRaiseExcept) throw Exception(ZuvoStr(fsMsgErro));
  return false;
}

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
  if (fsAjustarTamanho) fsDocto = PadLeft(fsDocto, 11, u'0');
  if (fsDocto.size() != 11 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"CPF deve ter 11 dígitos. (Apenas números)";
    return;
  }
  static constexpr std::u16string_view kRepetidos =
      u"11111111111.22222222222.33333333333.44444444444.55555555555.66666666666.77777777777."
      u"88888888888.99999999999.00000000000";
  if (kRepetidos.find(fsDocto) != std::u16string_view::npos) {
    fsMsgErro = u"CPF inválido !";
    return;
  }

  // The starting weight is cleared too: the calculator is reachable through Modulo, and a weight
  // left there by a caller would otherwise shift every CPF weight.
  fsModulo.SetMultiplicadorInicial(2);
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
  if (fsDocto.size() != 14 || !IsDigitString(fsDocto)) {
    fsMsgErro = u"CNPJ deve ter 14 dígitos. (Apenas números)";
    return;
  }
  if (fsDocto == u"00000000000000") {
    fsMsgErro = u"CNPJ inválido.";
    return;
  }

  fsModulo.CalculoPadrao();
  fsDigitoCalculado = DoisDigitos(fsDocto.substr(0, 12));

  if (fsDocto.compare(12, 2, fsDigitoCalculado) != 0) {
    fsMsgErro = u"CNPJ inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Digito calculado: " + fsDigitoCalculado;
  }
}

std::u16string TZuvoValidador::Formatar() const {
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
  const std::u16string s = PadLeft(OnlyNumber(AValue), 11, u'0');
  return Copy(s, 1, 3) + u"." + Copy(s, 4, 3) + u"." + Copy(s, 7, 3) + u"-" + Copy(s, 10, 2);
}

std::u16string FormatarCNPJ(std::u16string_view AValue) {
  const std::u16string s = PadLeft(OnlyNumber(AValue), 14, u'0');
  return Copy(s, 1, 2) + u"." + Copy(s, 3, 3) + u"." + Copy(s, 6, 3) + u"/" + Copy(s, 9, 4) + u"-" +
         Copy(s, 13, 2);
}

std::u16string FormatarCAEPF(std::u16string_view AValue) {
  const std::u16string s = PadLeft(OnlyNumber(AValue), 14, u'0');
  return Copy(s, 1, 3) + u"." + Copy(s, 4, 3) + u"." + Copy(s, 7, 3) + u"/" + Copy(s, 10, 3) + u"-" +
         Copy(s, 13, 2);
}

std::u16string FormatarCNPJouCPF(std::u16string_view AValue) {
  const std::u16string s = OnlyNumber(AValue);
  if (s.empty()) return {};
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
  for (const Mascara& m : kFixas)
    if (uf == m.uf) return std::u16string(m.mascara);
  if (uf == u"PE") return lenDoc > 9 ? u"**.*.***.*******-*" : u"*******-**";
  if (uf == u"RN") return lenDoc > 9 ? u"**.*.***.***-*" : u"**.***.***-*";
  if (uf == u"RS") return u"***/*******";
  if (uf == u"RO") return lenDoc > 13 ? u"*************-*" : u"***.*****-*";
  if (uf == u"SP") return (lenDoc > 1 && AValue[0] == u'P') ? u"*-********.*/***" : u"***.***.***.***";
  if (uf == u"TO") return lenDoc == 11 ? u"**.**.******-*" : u"**.***.***-*";
  return std::u16string(lenDoc, u'*');
}

std::u16string FormatarIE(std::u16string_view AValue, std::u16string_view UF) {
  if (UpperCase(Trim(AValue)) == u"ISENTO") return std::u16string(AValue);
  return FormatarMascaraNumerica(KeepAsciiAlnum(AValue), MascaraIE(AValue, UF));
}

std::u16string FormatarMascaraNumerica(std::u16string_view ANumValue, std::u16string_view Mascara) {
  const std::u16string valor = Trim(ANumValue);
  const int64_t lenMas = static_cast<int64_t>(Mascara.size());
  const int64_t lenDoc = static_cast<int64_t>(valor.size());
  std::u16string out(Mascara.size(), u' ');
  int64_t j = lenMas;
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

// State abbreviations and state registrations (inscrição estadual). Every state's rule is a set of
// parameters (what each position may hold, how one or two check digits are weighted and reduced)
// that one engine applies, so a state reads like its row of the registration table.

#include <array>
#include <cstdint>
#include <vector>

#include "util/text.h"
#include "util/validador.h"

namespace tavro {

namespace {

constexpr std::u16string_view kUFs =
    u",AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO,EX,";

// Frame width: every registration is checked right-aligned in 14 characters.
constexpr int kMoldura = 14;

// Weight k (1-based) of a row applies to the k-th character from the right of the frame.
constexpr int kPesos[14][kMoldura] = {
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0},
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},
};

constexpr std::u16string_view kQualquerDigito = u"0-9";
constexpr std::u16string_view kDVX = u"DVX";
constexpr std::u16string_view kDVY = u"DVY";

// How one check digit is computed. Routine letters: A adds the tens of every product, B
// multiplies the sum by 10, C adds 5 + 4 x FatorF (A, B and C exclude one another in that
// order); E takes the modulus minus the remainder; D alone keeps the remainder.
struct Digito {
  std::u16string_view rot = u"E";
  int md = 11;
  int tp = 1;  // row of kPesos; 0 means there is no such digit
};

struct Regra {
  // The registration left to right, one token per position: "d" any digit ("dN" N of them),
  // "X" and "Y" the first and second check digits, anything else the entry itself (one
  // character, a list such as "7,8", or a range such as "1-9"). The length is the expected size.
  std::u16string_view layout;
  Digito x;
  Digito y{u"", 0, 0};
  int fatorF = 0;  // replaces a computed 11
  int fatorG = 0;  // replaces a computed 10
};

bool Tem(std::u16string_view rot, char16_t letra) { return rot.find(letra) != std::u16string_view::npos; }

// Layout entries indexed from the right (entry 0 describes the rightmost character).
std::vector<std::u16string_view> Entradas(std::u16string_view layout) {
  std::vector<std::u16string_view> esquerdaDireita;
  size_t i = 0;
  while (i < layout.size()) {
    size_t fim = layout.find(u' ', i);
    if (fim == std::u16string_view::npos) fim = layout.size();
    const std::u16string_view tok = layout.substr(i, fim - i);
    i = fim + 1;
    if (tok.empty()) continue;
    if (tok[0] == u'd') {
      const int n = tok.size() > 1 ? StrToIntDef(tok.substr(1), 1) : 1;
      for (int k = 0; k < n; ++k) esquerdaDireita.push_back(kQualquerDigito);
    } else if (tok == u"X") {
      esquerdaDireita.push_back(kDVX);
    } else if (tok == u"Y") {
      esquerdaDireita.push_back(kDVY);
    } else {
      esquerdaDireita.push_back(tok);
    }
  }
  return {esquerdaDireita.rbegin(), esquerdaDireita.rend()};
}

bool Confere(std::u16string_view entrada, char16_t c) {
  if (entrada.empty()) return c == u' ';
  if (entrada == kDVX || entrada == kDVY || entrada == kQualquerDigito) return CharIsNum(c);
  if (entrada.find(u',') != std::u16string_view::npos)
    return c != u',' && entrada.find(c) != std::u16string_view::npos;
  if (entrada.size() == 3 && entrada[1] == u'-') return entrada[0] <= c && c <= entrada[2];
  return entrada.size() == 1 && c == entrada[0];
}

int DoisPrimeiros(std::u16string_view docto) {
  if (docto.size() < 2 || !CharIsNum(docto[0]) || !CharIsNum(docto[1])) return 0;
  return (docto[0] - u'0') * 10 + (docto[1] - u'0');
}

// The rule of the state. BA and MT zero-fill their short forms here, before the length test;
// GO's prefix test reports without stopping (a later failure replaces its message).
Regra RegraDoEstado(std::u16string_view uf, std::u16string& docto, std::u16string& msgErro) {
  Regra r;
  const size_t len = docto.size();

  if (uf == u"AC") {
    if (len == 9) {
      r.layout = u"0 1 d6 X";
    } else {
      r.layout = u"0 1 d9 X Y";
      r.x = {u"E", 11, 2};
      r.y = {u"E", 11, 1};
    }
  } else if (uf == u"AL") {
    r.layout = u"2 4 d6 X";
    r.x = {u"BD", 11, 1};
  } else if (uf == u"AP") {
    r.layout = u"0 3 d6 X";
    r.x = {u"CE", 11, 1};
    if (docto >= u"030170010" && docto <= u"030190229")
      r.fatorF = 1;
    else if (docto >= u"030190230")
      r.x.rot = u"E";
  } else if (uf == u"AM" || uf == u"ES" || uf == u"SC" || uf == u"SE") {
    r.layout = u"d8 X";
  } else if (uf == u"BA") {
    if (len < 9) docto = PadLeft(docto, 9, u'0');
    // The second character decides the modulus of both digits (the first one of the old
    // eight-digit form, which the zero-fill has moved there).
    const int md = std::u16string_view(u"0123458").find(docto[1]) != std::u16string_view::npos ? 10 : 11;
    r.layout = u"d7 Y X";
    r.x = {u"E", md, 2};
    r.y = {u"E", md, 3};
  } else if (uf == u"CE") {
    r.layout = u"0 d7 X";
  } else if (uf == u"DF") {
    r.layout = u"0 7,8 d9 X Y";
    r.x = {u"E", 11, 2};
    r.y = {u"E", 11, 1};
  } else if (uf == u"GO") {
    r.layout = u"1,2 d7 X";
    const int prefixo = DoisPrimeiros(docto);
    if (prefixo != 10 && prefixo != 11 && (prefixo < 20 || prefixo > 29))
      msgErro = u"Prefixo IE Inválido 10 ou 11 / 20 a 29";
    if (docto >= u"101031050" && docto <= u"101199979") r.fatorG = 1;
  } else if (uf == u"MA") {
    r.layout = u"1 2 d6 X";
  } else if (uf == u"MT") {
    if (len == 9) docto = PadLeft(docto, 11, u'0');
    r.layout = u"d10 X";
  } else if (uf == u"MS") {
    r.layout = u"2 8 d6 X";
  } else if (uf == u"MG") {
    r.layout = u"d11 X Y";
    r.x = {u"AE", 10, 10};
    r.y = {u"E", 11, 11};
  } else if (uf == u"PA") {
    r.layout = u"1 5 d6 X";
  } else if (uf == u"PB") {
    r.layout = u"1 6 d6 X";
  } else if (uf == u"PR") {
    r.layout = u"d8 X Y";
    r.x = {u"E", 11, 9};
    r.y = {u"E", 11, 8};
  } else if (uf == u"PE") {
    if (len == 14) {
      r.layout = u"1 8 1-9 d10 X";
      r.x = {u"E", 11, 7};
      r.fatorF = 1;
    } else {
      r.layout = u"d7 X Y";
      r.x = {u"E", 11, 14};
      r.y = {u"E", 11, 7};
    }
  } else if (uf == u"PI") {
    r.layout = u"1 9 d6 X";
  } else if (uf == u"RJ") {
    r.layout = u"1,7,8,9 d6 X";
    r.x = {u"E", 11, 8};
  } else if (uf == u"RN") {
    if (len == 9) {
      r.layout = u"2 0 d6 X";
      r.x = {u"BD", 11, 1};
    } else {
      r.layout = u"2 0 d7 X";
      r.x = {u"BD", 11, 11};
    }
  } else if (uf == u"RS") {
    r.layout = u"d9 X";
  } else if (uf == u"RO") {
    if (len == 9) {
      r.layout = u"1-9 d7 X";
      r.x = {u"E", 11, 4};
    } else {
      r.layout = u"d13 X";
    }
    r.fatorF = 1;
  } else if (uf == u"RR") {
    r.layout = u"2 4 d6 X";
    r.x = {u"D", 9, 5};
  } else if (uf == u"SP") {
    if (!docto.empty() && docto[0] == u'P') {
      r.layout = u"P d8 X d3";
      r.x = {u"D", 11, 12};
    } else {
      r.layout = u"d8 X d2 Y";
      r.x = {u"D", 11, 12};
      r.y = {u"D", 11, 13};
    }
  } else if (uf == u"TO") {
    if (len == 11) {
      r.layout = u"2 9 0,9 1,2,3,9 d6 X";
      r.x = {u"E", 11, 6};
    } else {
      r.layout = u"d8 X";
    }
  }
  // EX and anything else: no layout, so the expected size is 0 and the length test fails.
  return r;
}

int CalculaDigito(std::u16string_view moldura, const Digito& d, int fatorF, int fatorG) {
  int64_t soma = 0, somaDezenas = 0;
  for (int k = kMoldura; k >= 1; --k) {
    const char16_t c = moldura[static_cast<size_t>(kMoldura - k)];
    if (!CharIsNum(c)) continue;
    const int64_t produto = static_cast<int64_t>(c - u'0') * kPesos[d.tp - 1][k - 1];
    soma += produto;
    if (Tem(d.rot, u'A')) somaDezenas += produto / 10;
  }
  if (Tem(d.rot, u'A'))
    soma += somaDezenas;
  else if (Tem(d.rot, u'B'))
    soma *= 10;
  else if (Tem(d.rot, u'C'))
    soma += 5 + 4 * fatorF;

  int64_t digito = d.md > 0 ? soma % d.md : 0;
  if (Tem(d.rot, u'E')) digito = d.md - digito;
  if (digito == 10)
    digito = fatorG;
  else if (digito == 11)
    digito = fatorF;
  return static_cast<int>(digito);
}

}  // namespace

void TZuvoValidador::ValidarUF(std::u16string_view UF) {
  // Only a whole abbreviation of the list counts: a plain substring search would also take
  // "AC,AL" or "C,AL,AP" for a state.
  const bool conhecida = UF.size() == 2 && kUFs.find(u"," + std::u16string(UF) + u",") != std::u16string_view::npos;
  if (!conhecida) fsMsgErro = u"UF inválido: " + std::u16string(UF);
}

void TZuvoValidador::ValidarIE() {
  if (UpperCase(Trim(fsDocto)) == u"ISENTO") return;
  if (fsComplemento.empty()) {
    fsMsgErro = u"Informe a UF no campo Complemento";
    return;
  }
  ValidarUF(fsComplemento);
  if (!fsMsgErro.empty()) return;
  if (fsDocto.size() < 2 || !StrIsNumber(std::u16string_view(fsDocto).substr(1)) ||
      !(CharIsNum(fsDocto[0]) || fsDocto[0] == u'P')) {
    fsMsgErro = u"Caracteres inválidos na Inscrição Estadual";
    return;
  }

  const Regra regra = RegraDoEstado(fsComplemento, fsDocto, fsMsgErro);
  std::array<std::u16string_view, kMoldura> vDigitos{};
  const std::vector<std::u16string_view> entradas = Entradas(regra.layout);
  for (size_t i = 0; i < entradas.size() && i < vDigitos.size(); ++i) vDigitos[i] = entradas[i];
  const int tamanho = static_cast<int>(entradas.size());

  // A state without a rule expects 0 characters: zero-filling to that would empty the document
  // and make the message report 0 typed characters.
  if (fsAjustarTamanho && tamanho > 0) fsDocto = PadLeft(fsDocto, tamanho, u'0');
  bool ok = tamanho > 0 && fsDocto.size() == static_cast<size_t>(tamanho);
  if (!ok)
    fsMsgErro = u"Tamanho inválido: Esperado " + IntToStr(tamanho) + u" caracteres, mas foram digitados somente " +
                IntToStr(static_cast<int64_t>(fsDocto.size())) + u" caracteres.";

  fsDocto = PadLeft(fsDocto, kMoldura, u' ');
  int dvx = -1, dvy = -1;
  for (int i = kMoldura - 1; i >= 0 && ok; --i) {
    const char16_t c = fsDocto[static_cast<size_t>(kMoldura - 1 - i)];
    const std::u16string_view entrada = vDigitos[static_cast<size_t>(i)];
    if (!Confere(entrada, c)) {
      ok = false;
      fsMsgErro = u"Dígito " + IntToStr(tamanho - i) + u" deveria ser " + std::u16string(entrada) + u" ";
    } else if (entrada == kDVX) {
      dvx = c - u'0';
    } else if (entrada == kDVY) {
      dvy = c - u'0';
    }
  }

  const auto confereDigito = [&](const Digito& d, int escrito) {
    const int digito = CalculaDigito(fsDocto, d, regra.fatorF, regra.fatorG);
    fsDigitoCalculado = IntToStr(digito);
    if (digito == escrito) return true;
    fsMsgErro = u"Dígito verificador inválido.";
    if (fsExibeDigitoCorreto) fsMsgErro += u".. Calculado: " + fsDigitoCalculado;
    return false;
  };
  if (ok) ok = confereDigito(regra.x, dvx);
  if (ok && regra.y.tp > 0) confereDigito(regra.y, dvy);

  fsDocto = Trim(fsDocto);
  if (!fsMsgErro.empty()) fsMsgErro = u"Insc.Estadual inválida para " + fsComplemento + u" " + fsMsgErro;
}

}  // namespace tavro

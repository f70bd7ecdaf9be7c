#include "core/registro.h"

#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {

namespace {

// Splits a pattern of dd, mm, yy and yyyy into the positions of its parts.
struct PartesData {
  int dia = -1, mes = -1, ano = -1, digitosAno = 0;
};

PartesData AnalisaFormato(std::u16string_view formato) {
  PartesData p;
  for (size_t i = 0; i < formato.size();) {
    const std::u16string_view resto = formato.substr(i);
    if (resto.starts_with(u"yyyy")) { p.ano = static_cast<int>(i); p.digitosAno = 4; i += 4; }
    else if (resto.starts_with(u"yy")) { p.ano = static_cast<int>(i); p.digitosAno = 2; i += 2; }
    else if (resto.starts_with(u"dd")) { p.dia = static_cast<int>(i); i += 2; }
    else if (resto.starts_with(u"mm")) { p.mes = static_cast<int>(i); i += 2; }
    else ++i;
  }
  return p;
}

bool LeNumero(std::u16string_view texto, int pos, int tam, int& valor) {
  if (pos < 0 || static_cast<size_t>(pos + tam) > texto.size()) return false;
  valor = 0;
  for (int i = 0; i < tam; ++i) {
    const char16_t c = texto[static_cast<size_t>(pos + i)];
    if (c < u'0' || c > u'9') return false;
    valor = valor * 10 + (c - u'0');
  }
  return true;
}

// Two-digit years fall in the window from the current year minus 50 to plus 49.
int AnoCompleto(int yy) {
  const int base = YearOf(Date()) - 50;
  int ano = base / 100 * 100 + yy;
  if (ano < base) ano += 100;
  return ano;
}

}  // namespace

TRegistro::TRegistro(int largura) : fLargura(largura) { fTexto.reserve(static_cast<size_t>(largura)); }

int TRegistro::Tamanho(int ini, int fim) const {
  if (ini != Posicao() || fim < ini || fim > fLargura)
    throw Exception(Format(u"Registro de %d posições: campo %d-%d fora de ordem (próxima posição: %d)",
                           {fLargura, ini, fim, Posicao()}));
  return fim - ini + 1;
}

TRegistro& TRegistro::Grava(int ini, int fim, std::u16string_view campo) {
  const int tam = Tamanho(ini, fim);
  if (static_cast<int>(campo.size()) != tam)
    throw Exception(Format(u"Registro: o campo %d-%d tem %d posições e recebeu \"%s\"",
                           {ini, fim, tam, campo}));
  fTexto.append(campo);
  return *this;
}

TRegistro& TRegistro::N(int ini, int fim, std::u16string_view digitos) {
  return Grava(ini, fim, PadLeft(digitos, Tamanho(ini, fim), u'0'));
}

TRegistro& TRegistro::N(int ini, int fim, int64_t valor) {
  const int tam = Tamanho(ini, fim);
  const std::u16string texto = IntToStr(valor);
  if (valor < 0 || static_cast<int>(texto.size()) > tam)
    throw Exception(Format(u"O valor %s não cabe nas posições %d a %d do registro", {texto, ini, fim}));
  return Grava(ini, fim, PadLeft(texto, tam, u'0'));
}

TRegistro& TRegistro::A(int ini, int fim, std::u16string_view texto) {
  return Grava(ini, fim, PadRight(texto, Tamanho(ini, fim), u' '));
}

TRegistro& TRegistro::U(int ini, int fim, std::u16string_view texto) {
  return Grava(ini, fim, PadRight(UpperCase(texto), Tamanho(ini, fim), u' '));
}

TRegistro& TRegistro::Direita(int ini, int fim, std::u16string_view texto) {
  return Grava(ini, fim, PadLeft(texto, Tamanho(ini, fim), u' '));
}

TRegistro& TRegistro::L(int ini, int fim, std::u16string_view literal) { return Grava(ini, fim, literal); }

TRegistro& TRegistro::Brancos(int ini, int fim) { return Grava(ini, fim, Space(Tamanho(ini, fim))); }

TRegistro& TRegistro::Zeros(int ini, int fim) {
  return Grava(ini, fim, std::u16string(static_cast<size_t>(Tamanho(ini, fim)), u'0'));
}

TRegistro& TRegistro::Valor(int ini, int fim, Currency valor) { return N(ini, fim, valor.CentsHalfEven()); }

TRegistro& TRegistro::Valor(int ini, int fim, Currency valor, int casasDecimais) {
  if (casasDecimais == 2) return Valor(ini, fim, valor);
  // raw holds 4 decimals: scale to the wanted number, halves to even.
  int64_t raw = valor.Raw();
  if (casasDecimais >= 4) {
    for (int i = 4; i < casasDecimais; ++i) raw *= 10;
    return N(ini, fim, raw);
  }
  int64_t divisor = 1;
  for (int i = casasDecimais; i < 4; ++i) divisor *= 10;
  int64_t q = raw / divisor, r = raw % divisor;
  if (r < 0) { r += divisor; --q; }
  if (2 * r > divisor || (2 * r == divisor && (q & 1) != 0)) ++q;
  return N(ini, fim, q);
}

TRegistro& TRegistro::Data(int ini, int fim, TDateTime data, std::u16string_view formato) {
  return Grava(ini, fim, PadRight(FormatarDataRegistro(data, formato), Tamanho(ini, fim), u'0'));
}

std::u16string TRegistro::Texto() const {
  if (static_cast<int>(fTexto.size()) != fLargura)
    throw Exception(Format(u"Registro de %d posições incompleto: escrito até a posição %d",
                           {fLargura, static_cast<int64_t>(fTexto.size())}));
  return fTexto;
}

std::u16string FormatarDataRegistro(TDateTime data, std::u16string_view formato) {
  if (data == 0) return std::u16string(formato.size(), u'0');
  int ano, mes, dia;
  DecodeDate(data, ano, mes, dia);
  std::u16string out;
  for (size_t i = 0; i < formato.size();) {
    const std::u16string_view resto = formato.substr(i);
    if (resto.starts_with(u"yyyy")) { out += IntToStr(ano); i += 4; }
    else if (resto.starts_with(u"yy")) { out += PadLeft(IntToStr(ano % 100), 2, u'0'); i += 2; }
    else if (resto.starts_with(u"dd")) { out += PadLeft(IntToStr(dia), 2, u'0'); i += 2; }
    else if (resto.starts_with(u"mm")) { out += PadLeft(IntToStr(mes), 2, u'0'); i += 2; }
    else { out.push_back(formato[i]); ++i; }
  }
  return out;
}

std::u16string LerCampo(std::u16string_view linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

int64_t LerInteiro(std::u16string_view linha, int ini, int fim) {
  return StrToInt64Def(LerCampo(linha, ini, fim), 0);
}

Currency LerValor(std::u16string_view linha, int ini, int fim, int casasDecimais) {
  int64_t v = LerInteiro(linha, ini, fim);
  if (casasDecimais > 4) {
    // Extra decimals beyond the amount's four are dropped toward zero.
    for (int i = 4; i < casasDecimais; ++i) v /= 10;
    return Currency::FromRaw(v);
  }
  for (int i = casasDecimais; i < 4; ++i) {
    if (v > INT64_MAX / 10 || v < INT64_MIN / 10) return Currency();
    v *= 10;
  }
  return Currency::FromRaw(v);
}

TDateTime LerData(std::u16string_view linha, int ini, int fim, std::u16string_view formato) {
  const std::u16string campo = LerCampo(linha, ini, fim);
  const PartesData p = AnalisaFormato(formato);
  int dia, mes, ano;
  if (!LeNumero(campo, p.dia, 2, dia) || !LeNumero(campo, p.mes, 2, mes) ||
      !LeNumero(campo, p.ano, p.digitosAno, ano))
    return 0;
  if (p.digitosAno == 2) ano = AnoCompleto(ano);
  TDateTime data;
  if (!TryEncodeDate(ano, mes, dia, data)) return 0;
  return data;
}

}  // namespace tavro

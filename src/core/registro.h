#pragma once
// Fixed-width records of remittance and return files, written and read as the banks' record
// tables print them: first and last position (1-based, inclusive) and the rule of the field.
// Every layout of both families writes and reads through this one mechanism, so a width or a
// position is stated once, in the bank's table, and a record can never come out of width.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/linhas_retorno.h"
#include "util/numbers.h"
#include "util/stringlist.h"
#include "util/types.h"

namespace tavro {

class TZuvoTitulo;
enum class TZuvoCampoTexto : uint8_t;

// One record being written. Fields must be written left to right without gaps or overlaps;
// Texto() refuses an incomplete record. A mistake in a table fails loudly the first time the
// record is written, instead of shifting the rest of the line at the bank.
//
// Numbers and amounts never lose digits: one that does not fit its field, or is negative, is
// refused with a message that names the field (the optional `nome`, "Valor" otherwise), the
// value and its positions, because a cut number would tell the bank another amount or count.
class TRegistro {
 public:
  explicit TRegistro(int largura);
  // A part of a record that a layout builds apart and places whole (a value it shares between
  // records or with another layout): it covers the columns from `primeira` on and is written with
  // the record's own positions, so that a refusal names the columns of the record line.
  TRegistro(int largura, int primeira);
  // A code that is no record line, built with the same rules: a barcode (`kCodigoDeBarras`) or a
  // part of one, or a nosso número the barcode and the records both carry. It has no columns a
  // host could look up, so its refusals name the field and `lugar` ("no <lugar>") instead.
  static TRegistro Parte(int largura, std::u16string_view lugar);
  static constexpr std::u16string_view kCodigoDeBarras = u"código de barras";
  // The printed fields of the boleto, for a part built apart as a printed field shows it.
  static constexpr std::u16string_view kBoleto = u"boleto";

  // N: digits, right-aligned, zero-filled. A code or number typed by the host (wallet,
  // instruction, agreement, beneficiary code, nosso número) is never cut: one with more
  // significant characters than the field holds is refused with a message naming the field
  // (`nome`) and the value, since the bank would read another code. Leading zeros do not count.
  // The text is written as it is: letters are refused where the host types the code.
  TRegistro& N(int ini, int fim, std::u16string_view digitos) { return N(ini, fim, digitos, {}); }
  TRegistro& N(int ini, int fim, std::u16string_view digitos, std::u16string_view nome);
  // N from a number (counters, sequences, codes): it must fit the field and not be negative.
  TRegistro& N(int ini, int fim, int64_t valor) { return N(ini, fim, valor, {}); }
  TRegistro& N(int ini, int fim, int64_t valor, std::u16string_view nome) {
    // Written where the record is built: counters and codes fill many fields of every record.
    char16_t* destino = Campo(ini, fim);
    // Most of them are none (no fine, no interest, no discount): zeros, without the writer's call.
    if (valor == 0)
      PreencheZeros(destino, static_cast<size_t>(fim - ini + 1));
    else if (valor < 0 || !Digitos(destino, fim - ini + 1, static_cast<uint64_t>(valor)))
      NumeroRecusado(ini, fim, valor, nome);
    return Avanca(fim);
  }
  // N of the digits of a number typed by the host as text with a mask the reference names
  // (CNPJ/CPF, CEP, a nosso número, an NF-e key in its printed groups): punctuation dropped,
  // zero-filled on the left; a code without such a mask goes through NCodigo. Leading zeros do not
  // count; more significant digits than fit are refused like a number that does not fit, since a
  // cut document would name someone else. A text with letters is refused too: its digits alone
  // are another number (a CNPJ/CPF goes through Documento, which carries an alphanumeric CNPJ).
  TRegistro& NDigitos(int ini, int fim, std::u16string_view texto, std::u16string_view nome = {});
  // N of a code the host typed as digits (modality, agreement, beneficiary or transmission code,
  // wallet, instruction): zero-filled on the left, blanks around it dropped. Anything but digits
  // is refused, letters in the words NDigitos uses, and so is a code that does not fit: its
  // digits alone, or its rightmost ones, would be another code.
  TRegistro& NCodigo(int ini, int fim, std::u16string_view texto, std::u16string_view nome);
  // N of the beneficiary's agency or account as the host typed it, as NCodigo writes it. Unlike a
  // CEP or a document they carry no mask to drop: "12345-6" is an account and its digit typed
  // together, and its digits alone would be another account.
  TRegistro& NAgenciaConta(int ini, int fim, std::u16string_view texto, std::u16string_view nome) {
    return NCodigo(ini, fim, texto, nome);
  }
  // A number or code the beneficiary's bank gave (agency, account, their check digits, beneficiary
  // code, agreement, modality, transmission code) where the barcode, the nosso número or the record
  // cannot do without it: as NCodigo, and a blank one is refused too, since zeros in its
  // place would name another beneficiary.
  TRegistro& NObrigatorio(int ini, int fim, std::u16string_view texto, std::u16string_view nome);
  // A CNPJ/CPF typed by the host. An alphanumeric CNPJ is written as its 14 characters,
  // upper-cased, right-aligned and zero-filled where the field is wider, and refused where it is
  // narrower or its check digits fail; any other text as NDigitos writes it. A blank one is
  // refused ("<nome> não informado"): zeros would name no one to the bank.
  TRegistro& Documento(int ini, int fim, std::u16string_view documento, std::u16string_view nome = {});
  // The CNPJ/CPF of a party a title may lack (the guarantor): zeros, the banks' "none", when
  // blank; otherwise as Documento writes it.
  TRegistro& DocumentoSeHouver(int ini, int fim, std::u16string_view documento, std::u16string_view nome = {});
  // A CNPJ/CPF in a field a bank's table fills from the left ("9<"): an alphanumeric CNPJ as
  // Documento writes it, any other text as NEsquerda writes it once its mask (". / -" and
  // blanks) is dropped. A blank one is refused as Documento refuses it.
  TRegistro& DocumentoEsquerda(int ini, int fim, std::u16string_view documento, std::u16string_view nome = {});
  // Digits left-aligned and zero-filled on the right, for the fields a bank's table prints as
  // "9<". Zeros on the right change the number, so a text with anything but digits, or longer than
  // the field, is refused rather than cut.
  TRegistro& NEsquerda(int ini, int fim, std::u16string_view digitos, std::u16string_view nome = {});
  // A: text, left-aligned, blank-filled; a longer text keeps its leftmost characters.
  TRegistro& A(int ini, int fim, std::u16string_view texto) {
    // The blanks are already there.
    char16_t* destino = Campo(ini, fim);
    const size_t n = std::min(static_cast<size_t>(fim - ini + 1), texto.size());
    std::copy(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(n), destino);
    return Avanca(fim);
  }
  // A code typed by the host that may hold letters (a check digit such as "X", a wallet such as
  // "RG"): left-aligned and blank-filled as A, but one longer than the field is refused with a
  // message naming the field and the value, never cut.
  TRegistro& Codigo(int ini, int fim, std::u16string_view codigo, std::u16string_view nome);
  // A check digit of the beneficiary's agency or account that may be a letter ("X"), where the
  // record cannot do without it: as Codigo, and a blank one is refused as NObrigatorio refuses it.
  TRegistro& CodigoObrigatorio(int ini, int fim, std::u16string_view codigo, std::u16string_view nome);
  // A code the bank numbers (an agreement) in a field its table gives as text: written as Codigo
  // writes it, but anything but digits is refused, as NCodigo refuses it.
  TRegistro& CodigoDigitos(int ini, int fim, std::u16string_view codigo, std::u16string_view nome);
  // U: as A, upper-cased (only a-z change).
  TRegistro& U(int ini, int fim, std::u16string_view texto) {
    char16_t* destino = Campo(ini, fim);
    CopiaMaiuscula(destino, texto.data(), std::min(static_cast<size_t>(fim - ini + 1), texto.size()));
    return Avanca(fim);
  }
  // Text right-aligned and blank-filled on the left; a longer text keeps its leftmost characters.
  TRegistro& Direita(int ini, int fim, std::u16string_view texto);
  // A literal (or a layout hook's answer) of exactly the field's width.
  TRegistro& L(int ini, int fim, std::u16string_view literal) {
    // Written where the record is built, where a literal's width is known: one of another width
    // goes to the general writer, which refuses it.
    if (static_cast<int>(literal.size()) != fim - ini + 1) return Grava(ini, fim, literal);
    char16_t* destino = Campo(ini, fim);
    std::copy(literal.begin(), literal.end(), destino);
    return Avanca(fim);
  }
  TRegistro& Brancos(int ini, int fim) {
    Campo(ini, fim);
    return Avanca(fim);
  }
  TRegistro& Zeros(int ini, int fim) {
    char16_t* destino = Campo(ini, fim);
    PreencheZeros(destino, static_cast<size_t>(fim - ini + 1));
    return Avanca(fim);
  }
  // Amount in whole cents; must fit and not be negative. An amount with digits beyond the cents
  // is refused, never rounded: the bank would charge another amount than the boleto says (a
  // layout that converts an amount rounds the result itself, where its bank says so).
  TRegistro& Valor(int ini, int fim, Currency valor) { return Valor(ini, fim, valor, std::u16string_view()); }
  TRegistro& Valor(int ini, int fim, Currency valor, std::u16string_view nome) {
    // Most amounts of a record are none (no discount, no IOF, no abatement): zeros where the record
    // is built, as the general writer writes them, without its call.
    if (valor.Raw() == 0) return Zeros(ini, fim);
    return Valor(ini, fim, valor, 2, nome);
  }
  // Amount with another number of decimals (0 to 8; rates with 5 decimals, for example); one
  // with more decimals than the field is refused in the same way.
  TRegistro& Valor(int ini, int fim, Currency valor, int casasDecimais) {
    return Valor(ini, fim, valor, casasDecimais, {});
  }
  TRegistro& Valor(int ini, int fim, Currency valor, int casasDecimais, std::u16string_view nome);
  // Date in a pattern of dd, mm, yy and yyyy ("ddmmyy", "ddmmyyyy"; other characters are copied);
  // a date that is not set (0) writes zeros. The pattern must give exactly the field's width.
  // A two-digit year is written only when it reads back as the same year: the bank reads it in a
  // window of a hundred years, and this library reads return files in the window of the current
  // year minus 50 to plus 49, so a date outside that window is refused rather than sent as
  // another century's.
  TRegistro& Data(int ini, int fim, TDateTime data, std::u16string_view formato);
  // Time of day in a pattern of hh, mm (minutes) and ss ("hhmmss", "hhmm").
  TRegistro& Hora(int ini, int fim, TDateTime hora, std::u16string_view formato);

  int Largura() const { return fLargura; }
  // The next position to be written.
  int Posicao() const { return fEscrito + 1; }
  // The complete record; raises while a position is still unwritten.
  std::u16string Texto() const&;
  std::u16string Texto() &&;

  // Writes a non-negative number right-aligned and zero-filled into the `tam` units at `destino`;
  // false when it does not fit.
  static bool Digitos(char16_t* destino, int tam, uint64_t valor);
  // The same for a width known when compiling, for a number the caller knows fits: its divisions
  // unroll (every barcode writes its bank, factor and amount so).
  template <int N>
  static void DigitosFixos(char16_t* destino, uint64_t valor) {
    // A number of up to nine digits is divided in 32 bits, which costs less than in 64: a date's
    // day, month and year, a bank's number and a due factor are.
    if constexpr (N <= 9) {
      constexpr uint64_t kLimite = [] {
        uint64_t p = 1;
        for (int i = 0; i < N; ++i) p *= 10;
        return p;
      }();
      if (valor < kLimite) {
        ParesFixos<N>(destino, static_cast<uint32_t>(valor));
        return;
      }
    }
    ParesFixos<N>(destino, valor);
  }

 private:
  // Checks that the field starts at the next position and ends inside the record and answers
  // where its characters go; Avanca moves past it once it is written, so a refused field
  // leaves the record as it was.
  // The last `N` digits of `v`, two a division.
  template <int N, class Numero>
  static void ParesFixos(char16_t* destino, Numero v) {
    for (int i = N; i >= 2; i -= 2) {
      const auto par = static_cast<size_t>(v % 100);
      v /= 100;
      EscreveDoisDigitos(destino + i - 2, static_cast<unsigned>(par));
    }
    if constexpr (N % 2 == 1) destino[0] = static_cast<char16_t>(u'0' + v % 10);
  }
  char16_t* Campo(int ini, int fim) {
    if (ini != fEscrito + 1 || fim < ini || fim > fUltima) ForaDeOrdem(ini, fim);
    return fTexto.data() + (ini - 1 - fDesvio);
  }
  [[noreturn]] void ForaDeOrdem(int ini, int fim) const;
  // Zeros into the `n` units at `destino`, four units a store, the last four overlapping the ones
  // before where `n` is no multiple of four: every record fills a hundred places or so with zeros
  // (amounts of none, the left of numbers, fields of zeros), which one unit at a time costs four
  // times as much. The four units are alike, so the word is the same in either byte order.
  static void PreencheZeros(char16_t* destino, size_t n) {
    static constexpr uint64_t kQuatroZeros = 0x0030003000300030u;
    if (n < 4) {
      for (size_t i = 0; i < n; ++i) destino[i] = u'0';
      return;
    }
    for (size_t i = 0; i + 4 < n; i += 4) std::memcpy(destino + i, &kQuatroZeros, sizeof kQuatroZeros);
    std::memcpy(destino + (n - 4), &kQuatroZeros, sizeof kQuatroZeros);
  }
  // The `n` units of `origem` upper-cased into `destino`, only a-z changing.
  static void CopiaMaiuscula(char16_t* destino, const char16_t* origem, size_t n);
  // The digits of a text right-aligned and zero-filled in the `tam` units at `destino`, as N writes
  // them; false, and nothing written, where more significant digits than fit.
  static bool DigitosAlinhados(char16_t* destino, size_t tam, std::u16string_view digitos);
  // Refuses a number N does not take (negative, or wider than the field), the field left blank.
  [[noreturn]] void NumeroRecusado(int ini, int fim, int64_t valor, std::u16string_view nome);
  TRegistro& Avanca(int fim) {
    fEscrito = fim;
    return *this;
  }
  TRegistro& Grava(int ini, int fim, std::u16string_view campo);
  void ValidaCompleto() const;

  int fLargura;
  // The column before the first this record (or part of a record) covers.
  int fDesvio = 0;
  // The record is blank from the start; fields are written over it, left to right, so a field
  // costs only its own characters.
  std::u16string fTexto;
  int fEscrito = 0;
  // The last column it covers, fDesvio + fLargura: every field is checked against it.
  int fUltima;
  // Empty for a record line; otherwise what Parte named.
  std::u16string fLugar;
};

// The title's texts a record writer reads, copied side by side into a buffer of its own: a field
// taken from the title makes no string of its own. A view it answers lives as long as it does.
class TextosLidos {
 public:
  explicit TextosLidos(const TZuvoTitulo& titulo) : fTitulo(titulo) {}
  TextosLidos(const TextosLidos&) = delete;
  TextosLidos& operator=(const TextosLidos&) = delete;
  std::u16string_view operator()(TZuvoCampoTexto campo);

 private:
  const TZuvoTitulo& fTitulo;
  char16_t fUnidades[400];
  size_t fUsadas = 0;
  // The few texts that no longer fit; a list, so that a view of one stays where it is.
  std::forward_list<std::u16string> fLongos;
};

// Refuses a number the host typed (`nome`: the beneficiary's agency or account) holding anything
// but digits where a barcode carries it, in the words the records use.
void SoDigitosNoCodigoBarras(std::u16string_view texto, std::u16string_view nome);

// The same refusal for a value bound for the columns `ini` to `fim` of a record, in the words of
// the record's own writer: for the checks made before any record is written.
void SoDigitosNoRegistro(std::u16string_view texto, std::u16string_view nome, int ini, int fim);
// A code the beneficiary's bank gave (`nome`) where a barcode or a nosso número takes its leftmost
// `largura` digits, the bank's own rule for a longer one: checked as TRegistro::NObrigatorio checks
// it (`lugar` as Parte names it), a shorter one zero-filled on the left.
std::u16string CodigoPelaEsquerda(std::u16string_view texto, int largura, std::u16string_view nome,
                                  std::u16string_view lugar);
// A number the beneficiary's bank gave (`nome`: agency, account, code, agreement, modality, a check
// digit) where a barcode, a nosso número or a printed field (`lugar` as Parte names it) carries it
// alone in `largura` digits: checked as TRegistro::NObrigatorio checks it, zero-filled on the left.
std::u16string NumeroObrigatorio(std::u16string_view texto, int largura, std::u16string_view nome,
                                 std::u16string_view lugar = TRegistro::kCodigoDeBarras);
// A number of the beneficiary (`nome`: agency, account) as a printed field of the boleto shows it:
// without its leading zeros, or zero-filled to `largura` where it is shorter, never cut. A blank
// one, or one with anything but digits, is refused as TRegistro::NObrigatorio refuses it, never
// printed as 0 or as its other digits.
std::u16string NumeroImpresso(std::u16string_view texto, std::u16string_view nome, int largura = 0);

// Reading the fields of one return line. Every byte of a return file is untrusted: a cut past
// the end of the line answers what is there (possibly nothing), never reads beyond it.
std::u16string LerCampo(std::u16string_view linha, int ini, int fim);
// The same field where it lies in `linha`, for a reader that hands it to a setter at once.
std::u16string_view LerCampoNaLinha(std::u16string_view linha, int ini, int fim);
// `tamanho` characters from position `ini`, for fields whose width a layout or the host gives;
// never fails, whatever the numbers.
std::u16string LerCampoTamanho(std::u16string_view linha, int ini, int tamanho);
// The same field where it lies in `linha`.
std::u16string_view LerCampoTamanhoNaLinha(std::u16string_view linha, int ini, int tamanho);

// Columns that must hold a number or a date. Blanks read as 0 (no date); anything else that is
// not a number or a real date (letters, control characters, 31/02) raises ECampoRetorno, since
// a payment read as zero or a date read as "none" would be reported to the host as true.
//
// The field as a whole number; blanks around it are ignored.
int64_t LerInteiro(std::u16string_view linha, int ini, int fim);
// A code that may hold letters, or a number that must not read as 0 when it is none (a bank
// number): `padrao` when the field is not a number. Never raises.
int64_t LerInteiro(std::u16string_view linha, int ini, int fim, int64_t padrao);
// An amount in cents (or another number of decimals) divided accordingly.
Currency LerValor(std::u16string_view linha, int ini, int fim, int casasDecimais = 2);
// A date in a pattern of dd, mm, yy and yyyy; 0 when the field is blank or its day or month is 00
// (zeros included).
TDateTime LerData(std::u16string_view linha, int ini, int fim, std::u16string_view formato);
// A date no payment carries (the file's own date in a header), which the Parts read as none when
// it is not one: `padrao` for anything that is not a date. Never raises.
TDateTime LerData(std::u16string_view linha, int ini, int fim, std::u16string_view formato, TDateTime padrao);

// A number or date column of a return file that holds something else, or that a line cut short
// ends in. The message names the columns and, while a LeituraRetorno lives, the file and line.
class ECampoRetorno : public Exception {
 public:
  using Exception::Exception;
};

// While one lives on a thread, the field readers read the lines of one return file, whose
// records are `largura` wide: their failures name `arquivo` and the line, and a line shorter
// than its record reads as padded with blanks only in text columns. A line that ends in or
// before a number or date column lost data and raises instead: a cut detail would otherwise be
// a title of value zero. The lines must outlive it and stay in place.
class LeituraRetorno {
 public:
  LeituraRetorno(const TLinhasRetorno& linhas, int largura, std::u16string arquivo);
  // Over the lines of a list, as they are when read.
  LeituraRetorno(const TStringList& linhas, int largura, std::u16string arquivo);
  LeituraRetorno(TLinhasRetorno&& linhas, int largura, std::u16string arquivo) = delete;
  ~LeituraRetorno();
  LeituraRetorno(const LeituraRetorno&) = delete;
  LeituraRetorno& operator=(const LeituraRetorno&) = delete;

  // Where a failure raised outside the field readers happened: "Arquivo de retorno "<name>""
  // and, when it can be told, ", linha <n>" of the line the readers read last. Empty when no
  // return file is being read on this thread.
  static std::u16string Local();
  // The same for a text a reader took from a line and checked: the line it stands in, among the
  // lines read last first (a document read from a detail while the header is read too).
  static std::u16string Local(std::u16string_view texto);
  // The same for the line of index `indice` (0-based) of the file.
  static std::u16string LocalDaLinha(int indice);
  // Whether a return file is being read on this thread.
  static bool Ativa();
  // Fails with ECampoRetorno for a text a reader took from a line: the message names the file,
  // the line and the columns the text stands in (where it can be told), then `problema` with the
  // text (its control characters shown as "?") in place of its "%s".
  [[noreturn]] static void FalhaTexto(std::u16string_view texto, std::u16string_view problema);
  // Tells the readers that the one who reads under this drops the blanks around every title's
  // document number once the layout's reader is done, as TZuvoBoleto::LerRetorno does: a reader
  // that nothing reads it in between may write it without them at once.
  void AparaNumerosDocumento();
  // Whether the reading on this thread is one whose document numbers are trimmed when it ends.
  static bool NumerosDocumentoAparados();

  struct Estado;

 private:
  std::unique_ptr<Estado> fEstado;
};

// The fields of one line, read one after another as a reader of a record reads them: the answers
// and failures of the field readers above, whose work this is, with the return file being read
// (if any) looked up once for the line instead of for every field. It must not outlive the
// LeituraRetorno it was made under, nor the line.
class LeitorDaLinha {
 public:
  explicit LeitorDaLinha(std::u16string_view linha);
  // LerCampoNaLinha, LerCampoTamanhoNaLinha, LerInteiro, LerValor and LerData of the line.
  std::u16string_view Campo(int ini, int fim) const;
  std::u16string_view CampoTamanho(int ini, int tamanho) const;
  // Campo of each field of `campos` (its first and last column) in turn, into `textos`: for the
  // texts of a record read together.
  void Campos(std::span<const std::array<int, 2>> campos, std::u16string_view* textos) const;
  int64_t Inteiro(int ini, int fim) const;
  int64_t Inteiro(int ini, int fim, int64_t padrao) const;
  Currency Valor(int ini, int fim, int casasDecimais = 2) const;
  // Valor of each field of `campos` (its first and last column) in turn, into `valores`, with the
  // answers and the first failure of that many calls: for a record's run of amounts in cents.
  void Valores(std::span<const std::array<int, 2>> campos, Currency* valores) const;
  // The same amounts where every field lies in the line and holds digits alone, as every record
  // writes one: true. False where any does not, failing nothing and with `valores` of no meaning,
  // for the caller to read the fields with Valor where it would have, and fail as that fails.
  bool ValoresDeDigitos(std::span<const std::array<int, 2>> campos, Currency* valores) const;
  TDateTime Data(int ini, int fim, std::u16string_view formato) const;
  TDateTime Data(int ini, int fim, std::u16string_view formato, TDateTime padrao) const;
  // Data of "ddmmyy" fields of six columns from each of `inicios`, into `datas`, where every field
  // lies in the line and holds six digits that make a date or name a day or month 00: true. False
  // where any does not, failing nothing and with `datas` of no meaning, for the caller to read the
  // fields with Data where it would have.
  bool DatasDdmmyy(std::span<const int> inicios, TDateTime* datas) const;

 private:
  std::u16string_view fLinha;
  LeituraRetorno::Estado* fLeitura;
};

// A nosso número a reader took from a return line, while a return file is read: a letter (or any
// character but digits, blanks and the separators "-./") among its digits is damage, since the
// digits alone, re-padded, would name another title; it fails naming the file, line and columns.
void ConfereNossoNumeroRetorno(std::u16string_view texto);

// While one lives on a thread, two-digit years read there fall in the window of the day it was
// made: a return file is read against one today, asked of the clock once and not for every date
// of every record. Nested ones keep the outermost day.
class JanelaDeAnosFixa {
 public:
  JanelaDeAnosFixa();
  ~JanelaDeAnosFixa();
  JanelaDeAnosFixa(const JanelaDeAnosFixa&) = delete;
  JanelaDeAnosFixa& operator=(const JanelaDeAnosFixa&) = delete;

 private:
  int fAnterior;
};

// Date text of a pattern of dd, mm, yy and yyyy (the year always in as many digits as the
// pattern asks); 0 gives zeros. A two-digit year outside the window the return readers use is
// refused, as TRegistro::Data does.
std::u16string FormatarDataRegistro(TDateTime data, std::u16string_view formato);
// Whether a two-digit year of `data` reads back as its own year (the window of LerData).
bool AnoCabeEmDoisDigitos(TDateTime data);

}  // namespace tavro

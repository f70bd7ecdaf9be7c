#include "core/checartitulo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/caracteres_registro.h"
#include "core/codigos_remessa.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "core/valor_da_especie.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using namespace std::string_view_literals;

namespace {

// The 27 federative units. A record's two columns would otherwise carry the first two letters
// of whatever was typed ("Campinas" as "CA", another state).
constexpr std::u16string_view kUFs[] = {u"AC", u"AL", u"AP", u"AM", u"BA", u"CE", u"DF", u"ES", u"GO",
                                        u"MA", u"MT", u"MS", u"MG", u"PA", u"PB", u"PR", u"PE", u"PI",
                                        u"RJ", u"RN", u"RS", u"RO", u"RR", u"SC", u"SP", u"SE", u"TO"};

// The same as a set of second letters for each first letter, so that a sigla is found by two
// lookups instead of a walk of the list.
struct SiglasDasUFs {
  uint32_t segundas[26] = {};
  constexpr SiglasDasUFs() {
    for (const std::u16string_view sigla : kUFs) segundas[sigla[0] - u'A'] |= uint32_t{1} << (sigla[1] - u'A');
  }
};
constexpr SiglasDasUFs kSiglasDasUFs;

std::u16string Valor(Currency v) { return FormatFloatBr(v); }

TDateTime Dia(TDateTime data) { return std::trunc(data); }

// Whether `a` falls on a day before `b`'s. A moment not before another is never on an earlier day,
// as most dates of a title are not before the one they are compared with: their days are worked
// out only otherwise.
bool DiaAntes(TDateTime a, TDateTime b) { return a < b && Dia(a) < Dia(b); }

void ChecarData(TDateTime data, std::u16string_view campo) {
  // Day zero is "no date"; a date before it would be read as none by every record.
  if (data < 0 || !std::isfinite(data))
    throw Exception(Format(u"%s: %s é anterior a 30/12/1899, o dia que significa \"sem data\"",
                           {campo, std::isfinite(data) ? DateToStr(data) : std::u16string(u"?")}));
}

// A date that contradicts the due date, told in `formato`: apart, so that the checks below, which
// nearly every date passes, stay small enough to be made where they are asked.
[[noreturn]] void ContradizVencimento(const char16_t* formato, TDateTime data, TDateTime vencimento,
                                      std::u16string_view campo) {
  throw Exception(Format(formato, {campo, DateToStr(data), DateToStr(vencimento)}));
}

// A date that must not come before the due date (`estrito`: nor on it).
void NaoAntesDoVencimento(TDateTime data, TDateTime vencimento, std::u16string_view campo, bool estrito) {
  if (data == 0 || vencimento == 0) return;
  const bool contradiz = estrito ? !DiaAntes(vencimento, data) : DiaAntes(data, vencimento);
  if (contradiz)
    ContradizVencimento(estrito ? u"%s %s não é posterior ao vencimento (pVencimento) %s"
                                : u"%s %s anterior ao vencimento (pVencimento) %s",
                        data, vencimento, campo);
}

void NaoDepoisDoVencimento(TDateTime data, TDateTime vencimento, std::u16string_view campo) {
  if (data == 0 || vencimento == 0 || !DiaAntes(vencimento, data)) return;
  ContradizVencimento(u"%s %s posterior ao vencimento (pVencimento) %s", data, vencimento, campo);
}

// Nearly every title's dates, or amounts, all pass `passa`, found so at once; otherwise each is
// checked by `checar` in turn with its field's name, so that the first refused is named.
template <class Valor, size_t N, class Passa, class Checa>
void ChecarTodos(const Valor (&valores)[N], const std::u16string_view (&campos)[N], Passa passa, Checa checar) {
  if (std::all_of(std::begin(valores), std::end(valores), passa)) return;
  for (size_t i = 0; i < N; ++i) checar(valores[i], campos[i]);
}

void ChecarDatas(const TZuvoTitulo& t, TDateTime hoje) {
  const TDateTime vencimento = t.Vencimento();
  const TDateTime datas[] = {vencimento,         t.DataDocumento(), t.DataMoraJuros(), t.DataDesconto(),
                             t.DataDesconto2(), t.DataDesconto3(), t.DataProtesto(),  t.DataMulta()};
  static constexpr std::u16string_view kCampos[std::size(datas)] = {
      u"Vencimento (pVencimento)",
      u"Data do documento (pDataDocumento)",
      u"Data de juros de mora (pDataMoraJuros)",
      u"Data do desconto (pDataDesconto)",
      u"Data do segundo desconto (DataDesconto2)",
      u"Data do terceiro desconto (DataDesconto3)",
      u"Data de protesto (pDataProtesto)",
      u"Data de multa (pDataMulta)"};
  // Days from zero on, found so by their bits: below those of infinity is every one but -0, which
  // the check of each then passes, as it lets through no NaN and no negative.
  constexpr uint64_t kInfinito = std::bit_cast<uint64_t>(std::numeric_limits<TDateTime>::infinity());
  ChecarTodos(datas, kCampos, [](TDateTime data) { return std::bit_cast<uint64_t>(data) < kInfinito; }, ChecarData);
  TZuvoBancoClass::ValidarFatorVencimentoNoDia(t, hoje);
  // The bank rejects a due date before the document's (reason 17 of the banks' tables): and a
  // day and month swapped by the host's locale mostly land here or below.
  if (vencimento != 0 && t.DataDocumento() != 0 && DiaAntes(vencimento, t.DataDocumento()))
    throw Exception(Format(u"Vencimento (pVencimento) %s anterior à data do documento (pDataDocumento) %s",
                           {DateToStr(vencimento), DateToStr(t.DataDocumento())}));
  NaoDepoisDoVencimento(t.DataDesconto(), vencimento, u"Data do desconto (pDataDesconto)"sv);
  NaoDepoisDoVencimento(t.DataDesconto2(), vencimento, u"Data do segundo desconto (DataDesconto2)"sv);
  NaoDepoisDoVencimento(t.DataDesconto3(), vencimento, u"Data do terceiro desconto (DataDesconto3)"sv);
  NaoAntesDoVencimento(t.DataMoraJuros(), vencimento, u"Data de juros de mora (pDataMoraJuros)"sv, false);
  NaoAntesDoVencimento(t.DataMulta(), vencimento, u"Data de multa (pDataMulta)"sv, false);
  // A protest is asked for days after the due date: on or before it there is nothing to protest,
  // and the records would write "0 days" or the days counted backwards.
  NaoAntesDoVencimento(t.DataProtesto(), vencimento, u"Data de protesto (pDataProtesto)"sv, true);
}

// A discount given: an amount below the value, or a percentage below 100. Apart, so that the
// call for none, as most titles give for all three, is answered where it is made.
[[gnu::noinline]] void ChecarDescontoDado(Currency desconto, TZuvoTipoDesconto tipo, Currency valor,
                                          std::u16string_view campo) {
  if (DescontoPercentual(tipo)) {
    if (desconto >= Currency::FromUnits(100))
      throw Exception(Format(u"%s de %s%% não é aceito: o desconto em percentual fica abaixo de 100%%",
                             {campo, Valor(desconto)}));
    return;
  }
  // Reason 29 of the banks' tables: "valor do desconto maior ou igual ao valor do título".
  if (desconto >= valor)
    throw Exception(Format(u"%s (%s) igual ou maior que o valor do documento (%s) não é aceito",
                           {campo, Valor(desconto), Valor(valor)}));
}

void ChecarDesconto(Currency desconto, TZuvoTipoDesconto tipo, Currency valor, std::u16string_view campo) {
  if (desconto > Currency()) ChecarDescontoDado(desconto, tipo, valor, campo);
}

void ChecarValores(const TZuvoTitulo& t) {
  const Currency valor = t.ValorDocumento();
  ChecarCentavos(valor, u"Valor do documento (pValorDocumento)"sv);
  const Currency valores[] = {valor,           t.ValorMoraJuros(),      t.ValorDesconto(),  t.ValorDesconto2(),
                              t.ValorDesconto3(), t.ValorDescontoAntDia(), t.ValorAbatimento()};
  static constexpr std::u16string_view kCampos[std::size(valores)] = {
      u"Valor do documento (pValorDocumento)",
      u"Valor de juros de mora (pValorMoraJuros)",
      u"Valor do desconto (pValorDesconto)",
      u"Valor do segundo desconto (ValorDesconto2)",
      u"Valor do terceiro desconto (ValorDesconto3)",
      u"Desconto por dia de antecipação (ValorDescontoAntDia)",
      u"Valor do abatimento (pValorAbatimento)"};
  // Within a barcode's reach.
  ChecarTodos(valores, kCampos, [](Currency v) { return v >= Currency() && v <= kValorMaximoTitulo; },
              ChecarValorDoHost);
  ChecarDesconto(t.ValorDesconto(), t.TipoDesconto(), valor, u"Valor do desconto (pValorDesconto)"sv);
  ChecarDesconto(t.ValorDesconto2(), t.TipoDesconto2(), valor, u"Valor do segundo desconto (ValorDesconto2)"sv);
  ChecarDesconto(t.ValorDesconto3(), t.TipoDesconto3(), valor, u"Valor do terceiro desconto (ValorDesconto3)"sv);
  // Reason 34: "valor do abatimento maior ou igual ao título".
  if (t.ValorAbatimento() > Currency() && t.ValorAbatimento() >= valor)
    throw Exception(Format(u"Valor do abatimento (pValorAbatimento) (%s) igual ou maior que o valor do documento "
                           u"(%s) não é aceito",
                           {Valor(t.ValorAbatimento()), Valor(valor)}));
  // Both taken off the value: together they cannot leave the payer owed money.
  if (t.ValorDesconto() + t.ValorAbatimento() > valor && !DescontoPercentual(t.TipoDesconto()))
    throw Exception(Format(u"Valor do desconto (pValorDesconto) e do abatimento (pValorAbatimento) somados (%s) "
                           u"maiores que o valor do documento (%s) não são aceitos",
                           {Valor(t.ValorDesconto() + t.ValorAbatimento()), Valor(valor)}));
  const double multa = t.PercentualMulta();
  if (t.MultaValorFixo()) {
    if (!std::isfinite(multa) || multa < 0 || multa > kValorMaximoTitulo.ToDouble())
      throw Exception(Format(u"Valor da multa (pPercentualMulta) %s fora do alcance de 0,00 a %s",
                             {FormatFloatBr(multa), Valor(kValorMaximoTitulo)}));
  } else if (!std::isfinite(multa) || multa < 0 || multa > 100) {
    throw Exception(Format(u"Percentual de multa (pPercentualMulta) de %s%% não é aceito: a multa vai de 0%% a 100%%",
                           {FormatFloatBr(multa, u"0.00##")}));
  }
}

// A text of the title handed to `ver` where the title keeps it: as its ANSI bytes, as every text a
// host gives is kept, or, for a text of other units, copied out as units. The checks below ask only
// for blanks, ASCII digits, letters and marks, which a byte and its unit are alike or both not.
template <class Ver>
decltype(auto) NoTexto(const TTextoCompacto& texto, Ver ver) {
  if (!texto.Largo()) return ver(texto.Bytes());
  char16_t curto[64];
  std::u16string longo;
  return ver(texto.Unidades(curto, longo));
}

// A field's bit in the set of texts a title gives in one walk of its block (TZuvoTitulo::Textos).
constexpr uint32_t Bit(TZuvoCampoTexto campo) { return uint32_t{1} << static_cast<int>(campo); }

// Room for the texts of such a walk, which writes every one asked for: left unwritten until then
// instead of cleared first.
template <size_t N>
union EspacoDeTextos {
  EspacoDeTextos() {}
  TTextoCompacto lista[N];
};

// A character of such a text as a number: a byte above 0x7F (negative as a char) is above every
// blank, digit and ASCII letter, as the unit it stands for is.
template <class C>
constexpr char16_t Unidade(C c) {
  return static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(c));
}

// The payer's document without its mask (". / -" and blanks) and upper-cased, in `doc`; its length,
// or 0 when anything else is in it or it is longer than a CNPJ; `letras` tells whether a letter is
// among what it kept. Read where it lies, into a fixed buffer: every title a host adds comes here.
template <class Texto>
size_t DocumentoSemMascara(const Texto& documento, char16_t (&doc)[14], bool& letras) {
  size_t n = 0;
  letras = false;
  // A document of bytes, as every host's is, of a CPF's 11 digits or a CNPJ's 14: found digits alone
  // in two words that overlap, and widened four at a time.
  if constexpr (std::is_same_v<Texto, std::string_view>) {
    const size_t tamanho = documento.size();
    if (tamanho >= 8 && tamanho <= std::size(doc) && detail::OitoDigitos(documento.data()) &&
        detail::OitoDigitos(documento.data() + tamanho - 8) &&
        detail::AlargaAscii(reinterpret_cast<const unsigned char*>(documento.data()), tamanho, doc))
      return tamanho;
  }
  // Most documents come as their bare digits: found so, and kept, in one pass without branches.
  if (documento.size() <= std::size(doc)) {
    bool digitos = true;
    for (const auto unidade : documento) {
      const char16_t c = Unidade(unidade);
      digitos &= static_cast<char16_t>(c - u'0') <= 9;
      doc[n++] = c;
    }
    if (digitos) return n;
    n = 0;
  }
  for (const auto unidade : documento) {
    char16_t c = Unidade(unidade);
    if (c == u'.' || c == u'/' || c == u'-' || c == u' ') continue;
    c = MaiusculaAscii(c);
    const bool letra = c >= u'A' && c <= u'Z';
    if (!((c >= u'0' && c <= u'9') || letra) || n == std::size(doc)) return 0;
    letras = letras || letra;
    doc[n++] = c;
  }
  return n;
}

// Nothing but blanks and control characters, as Trim leaves nothing of.
template <class Texto>
bool EmBranco(const Texto& texto) {
  return std::all_of(texto.begin(), texto.end(), [](auto c) { return Unidade(c) <= u' '; });
}

// The payer's name, document, UF and CEP as the title holds them.
void ChecarSacado(const TZuvoTitulo& t, const TTextoCompacto& textoNome, const TTextoCompacto& textoDocumento,
                  const TTextoCompacto& textoUF, const TTextoCompacto& textoCEP) {
  const TZuvoSacado& s = t.Sacado();
  if (NoTexto(textoNome, [](const auto& nome) { return EmBranco(nome); }))
    throw Exception(u"Nome do sacado (pSacadoNome) não informado");
  char16_t buffer[14];
  size_t n = 0;
  bool letras = false;
  if (NoTexto(textoDocumento, [&](const auto& documento) {
        n = DocumentoSemMascara(documento, buffer, letras);
        return EmBranco(documento);
      }))
    throw Exception(u"CNPJ/CPF do sacado (pSacadoCNPJCPF) não informado");
  const std::u16string_view doc(buffer, n);
  // What is left of the mask is a CPF's 11 digits or a CNPJ's 14 characters (12 of them may be
  // letters, since July 2026). A name typed in its place is refused here.
  const bool cpf = n == 11 && !letras;
  if (!cpf && (n != 14 || !StrIsNumber(doc.substr(12))))
    throw Exception(Format(u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"%s\" inválido: informe os 11 dígitos do CPF "
                           u"ou os 14 do CNPJ",
                           {textoDocumento.str()}));
  // The banks reject a document whose check digits are wrong (FEBRABAN's motive 46, Itaú's 56),
  // and one of a single repeated digit, which has right check digits and names no one.
  if (!(cpf ? CPFValido(doc) : CNPJValido(doc)))
    throw Exception(Format(u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"%s\" não é um %s válido: %s", {
        textoDocumento.str(), std::u16string(cpf ? u"CPF" : u"CNPJ"),
        std::u16string(doc.find_first_not_of(doc.front()) == std::u16string_view::npos
                           ? u"seus dígitos são todos iguais"
                           : u"seus dígitos verificadores não conferem")}));
  // The kind written beside the document in the records: one that contradicts it is rejected by
  // the banks (motive 46). A kind the host did not give follows the document (TZuvoPessoaEndereco).
  const TZuvoPessoa certa = cpf ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica;
  if (s.Pessoa() != certa)
    throw Exception(Format(u"Tipo de pessoa do sacado (pTipoPessoa) %s contradiz o CNPJ/CPF do sacado "
                           u"(pSacadoCNPJCPF) \"%s\", que é um %s: informe %s ou deixe o tipo vazio",
                           {EnumNameView(s.Pessoa()), textoDocumento.str(), std::u16string(cpf ? u"CPF" : u"CNPJ"),
                            EnumNameView(certa)}));
  const bool ufCerta = NoTexto(textoUF, [](const auto& uf) {
    if (uf.size() != 2) return false;
    const auto primeira = static_cast<char16_t>(Unidade(uf[0]) - u'A');
    const auto segunda = static_cast<char16_t>(Unidade(uf[1]) - u'A');
    return primeira < 26 && segunda < 26 && (kSiglasDasUFs.segundas[primeira] >> segunda & 1u) != 0;
  });
  if (!ufCerta)
    throw Exception(Format(u"UF do sacado (pSacadoUF) \"%s\" inválida: informe a sigla de um dos 27 estados "
                           u"(SP, RJ, ...), em maiúsculas",
                           {textoUF.str()}));
  // The mask "01310-100" may go; the 8 digits may not be fewer or more (a bank reads a 7-digit
  // CEP with a blank or a zero in another place).
  const bool cepCerto = NoTexto(textoCEP, [](const auto& cep) {
    // The host's bytes of the 8 digits, or of them in the mask with its dash, are found so at once.
    if constexpr (std::is_same_v<std::decay_t<decltype(cep)>, std::string_view>) {
      if (cep.size() == 8 && detail::OitoDigitos(cep.data())) return true;
      if (cep.size() == 9 && cep[5] == '-') {
        char semTraco[8];
        std::memcpy(semTraco, cep.data(), 5);
        std::memcpy(semTraco + 5, cep.data() + 6, 3);
        if (detail::OitoDigitos(semTraco)) return true;
      }
    }
    size_t digitos = 0;
    for (const auto c : cep) {
      if (Unidade(c) >= u'0' && Unidade(c) <= u'9') ++digitos;
      else if (Unidade(c) != u'-' && Unidade(c) != u'.') return false;
    }
    return digitos == 8;
  });
  if (!cepCerto)
    throw Exception(Format(u"CEP do sacado (pSacadoCEP) \"%s\" inválido: o CEP tem 8 dígitos (01310-100)",
                           {textoCEP.str()}));
}

// A code that is not empty, apart: the call for none, as most titles give for their instructions,
// is answered before any room is made for the checks.
[[gnu::noinline]] void ChecarCodigoDado(std::u16string_view valor, std::u16string_view campo, bool mascara) {
  if (std::any_of(valor.begin(), valor.end(), CharIsAlpha))
    throw Exception(Format(u"%s com letras (\"%s\"): só dígitos são aceitos", {campo, valor}));
  const std::u16string_view aparado = TrimView(valor);
  if (mascara ? !SoDigitosEMascara(aparado) : !std::all_of(aparado.begin(), aparado.end(), CharIsNum))
    throw Exception(Format(u"%s com caracteres que não são dígitos (\"%s\"): só dígitos são aceitos", {campo, valor}));
}

}  // namespace

void ChecarCodigoDoHost(std::u16string_view valor, std::u16string_view campo, bool mascara) {
  // No code is none of the refusals.
  if (!valor.empty()) ChecarCodigoDado(valor, campo, mascara);
}

void ChecarCaracteresDeCodigo(std::u16string_view valor, std::u16string_view nome) {
  for (const char16_t ch : valor)
    if (ch < 0x20 || ch > 0x7E)
      throw Exception(Format(u"%s: \"%s\" tem \"%s\", que não é um dígito nem uma letra de código bancário",
                             {nome, valor, std::u16string(1, ch)}));
}

void detail::RecusaValorDoHost(Currency valor, std::u16string_view campo) {
  // Every layout reads an amount that is not above zero as "none": a negative one would be
  // dropped without a word, and the payer charged as if the host had given none.
  if (valor < Currency())
    throw Exception(Format(u"%s negativo não é aceito: %s", {campo, Valor(valor)}));
  throw Exception(Format(u"%s de %s não é aceito: o maior valor que um boleto carrega é %s",
                         {campo, Valor(valor), Valor(kValorMaximoTitulo)}));
}

void ChecarCentavos(Currency valor, std::u16string_view campo) {
  if (valor.Raw() % 100 == 0) return;
  throw Exception(Format(u"%s de %s não é aceito: o boleto cobra centavos, e o valor tem mais casas decimais (os "
                         u"valores de BOL_NovoTitulo são o valor vezes 10000: R$ 12,34 é 123400)",
                         {campo, FormatFloatBr(valor, u"0.00##")}));
}

namespace {

// The configuration serial of a title's component (0 for a title of none).
uint64_t SerialDoComponente(TZuvoBoleto* boleto) { return boleto != nullptr ? boleto->SerialConferencia() : 0; }

// Today (`hoje`, as Date() gives it) and the component's settings in one number: the title checks'
// answer stays until the title changes, the day does (the due-date window moves with it) or a
// setting the wallet's and the kind of document's answers depend on does.
uint64_t MarcaDeConferencia(uint64_t serial, TDateTime hoje) {
  return serial << 20 | static_cast<uint64_t>(static_cast<int64_t>(hoje));
}

// The checks of a title not found sound under `marca`, made of `serial` and `hoje`: apart, so that
// a title found sound, as the title data's is, is answered before any room is made for them.
[[gnu::noinline]] void ChecarDeNovo(const TZuvoTitulo& titulo, bool carteiraConferida, uint64_t serial,
                                    TDateTime hoje, uint64_t marca) {
  // The component, found once: its layout last.
  TZuvoBoleto* const boleto = titulo.ZuvoBoleto();
  ChecarDatas(titulo, hoje);
  ChecarValores(titulo);
  ChecarCentavosDosEncargos(titulo);
  // The texts the checks below read, in one walk of the title's block, which gives them in the
  // order of their fields: the names follow it.
  using enum TZuvoCampoTexto;
  static_assert(Carteira < EspecieDoc && EspecieDoc < NomeSacado && NomeSacado < CNPJCPF && CNPJCPF < UF && UF < CEP);
  EspacoDeTextos<6> textos;
  titulo.Textos(Bit(Carteira) | Bit(EspecieDoc) | Bit(NomeSacado) | Bit(CNPJCPF) | Bit(UF) | Bit(CEP), textos.lista);
  const auto& [carteira, especieDoc, nome, documento, uf, cep] = textos.lista;
  ChecarSacado(titulo, nome, documento, uf, cep);
  // A wallet of printable ASCII, as nearly every one a host gives is, is found so where it lies
  // (a byte of the code page above it stands for a unit above it); any other is handed as its
  // units to the check that names the character.
  const auto imprimivel = [](const auto& codigo) {
    return std::all_of(codigo.begin(), codigo.end(), [](auto c) { return Unidade(c) >= 0x20 && Unidade(c) <= 0x7E; });
  };
  if (!NoTexto(carteira, imprimivel)) ChecarCaracteresDeCodigo(carteira.str(), u"Carteira (pCarteira)"sv);
  // A character no record carries, in any text a record carries.
  ChecarCaracteresDoRegistro(titulo);
  // The wallet's and the kind of document's answers are the bank's, and the kind's that of the
  // family the component writes.
  if (boleto != nullptr) {
    const TZuvoBancoClass& layout = boleto->Banco().BancoClass();
    if (!carteiraConferida) layout.ValidarCarteiraDoHostNoSerial(titulo, serial);
    // The kind's answer reads nothing of the title but its kind as held.
    thread_local detail::TextoAceito especie;
    if (!especie.Aceito(serial, especieDoc)) {
      layout.ValidarEspecieDoc(titulo);
      especie.Aceita(serial, especieDoc);
    }
    // A value the kind cannot have by the bank's manual (0,00 where only some kinds take it).
    if (titulo.ValorDocumento() == Currency()) ValidarValorDaEspecie(layout, titulo);
    // A charge the bank's record cannot carry gets the remittance's words here too, so that the
    // boleto never states a charge the bank would not register.
    ChecarEncargosNoRegistro(titulo);
  }
  titulo.SetConferido(marca);
}

// `serial` is the component's and `hoje` the day, read by the caller: each is read once for every
// check of the title.
void Checar(const TZuvoTitulo& titulo, bool carteiraConferida, uint64_t serial, TDateTime hoje = Date()) {
  const uint64_t marca = MarcaDeConferencia(serial, hoje);
  if (titulo.Conferido() != marca) ChecarDeNovo(titulo, carteiraConferida, serial, hoje, marca);
}

}  // namespace

void ChecarTitulo(const TZuvoTitulo& titulo) { Checar(titulo, false, SerialDoComponente(titulo.ZuvoBoleto())); }

void ChecarTituloDeCarteiraConferida(const TZuvoTitulo& titulo) {
  Checar(titulo, true, SerialDoComponente(titulo.ZuvoBoleto()));
}

void ChecarTituloDeCarteiraConferida(const TZuvoTitulo& titulo, uint64_t serial) { Checar(titulo, true, serial); }

void ChecarTituloNoDia(const TZuvoTitulo& titulo, uint64_t serial, TDateTime hoje) {
  Checar(titulo, false, serial, hoje);
}

bool TituloConferido(const TZuvoTitulo& titulo) {
  return titulo.Conferido() != 0 &&
         titulo.Conferido() == MarcaDeConferencia(SerialDoComponente(titulo.ZuvoBoleto()), Date());
}

bool TituloConferidoNoDia(const TZuvoTitulo& titulo, uint64_t serial, TDateTime hoje) {
  return titulo.Conferido() != 0 && titulo.Conferido() == MarcaDeConferencia(serial, hoje);
}

}  // namespace tavro

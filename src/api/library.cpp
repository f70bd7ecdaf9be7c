#include "api/library.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "api/argumentos.h"
#include "api/mapas.h"
#include "api/messagebox.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/dothread.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

using namespace std::string_view_literals;

namespace {

// Answered without touching the heap, for when even the message cannot be built.
constexpr char16_t kSemMemoria[] = u"Memória insuficiente para concluir a operação";

std::recursive_mutex& ExportLock() {
  // Recursive, so that a message box sink that calls back into an export cannot deadlock.
  static std::recursive_mutex& lock = *new std::recursive_mutex;
  return lock;
}

LibraryState& State() {
  static LibraryState& state = *new LibraryState;
  return state;
}

// The answer of the calling thread's last call. Each thread has its own, so a call of another
// thread can neither free nor overwrite an answer its host has not read yet.
struct RespostaDoThread;
std::u16string& RespostaDaThread() { return DoThread<std::u16string, RespostaDoThread>::Obter(); }

std::u16string MensagemDe(std::exception_ptr falha) {
  try {
    std::rethrow_exception(falha);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return kSemMemoria;
  } catch (const std::exception& e) {
    return Format(u"Erro inesperado: %s", {FromUtf8(e.what())});
  } catch (...) {
    return u"Erro inesperado sem descrição";
  }
}

}  // namespace

LibraryState& Initialize() {
  LibraryState& state = State();
  if (!state.Boleto) {
    // Both live until the process unloads the library; nothing destroys them.
    state.Boleto = new TZuvoBoleto();
    state.BoletoFC = CriarDriverImpressao();
    if (state.BoletoFC) state.Boleto->SetZuvoBoletoFC(state.BoletoFC);
  }
  return state;
}

namespace detail {

const char16_t* ExecutarExport(MensagemNaFalha caixa, CorpoExport chamar, void* corpo) noexcept {
  std::u16string* saida = nullptr;
  try {
    std::lock_guard guard(ExportLock());
    // One reading of the clock for the whole call.
    const InstanteFixo agora;
    std::exception_ptr falha;
    try {
      saida = &RespostaDaThread();
      chamar(corpo, Initialize(), *saida);
      return saida->c_str();
    } catch (...) {
      falha = std::current_exception();
    }
    std::u16string mensagem = MensagemDe(falha);
    if (caixa == MensagemNaFalha::Sim) ShowMessageBox(mensagem);
    if (saida == nullptr) return kSemMemoria;
    *saida = std::move(mensagem);
    return saida->c_str();
  } catch (...) {
    // Only running out of memory while reporting a failure, or a lock that cannot be taken,
    // gets here.
    if (caixa == MensagemNaFalha::Sim) ShowMessageBox(kSemMemoria);
    return kSemMemoria;
  }
}

}  // namespace detail

namespace api {

namespace {

// The kind the last instruction a host gave (pOcorrenciaOriginal) was read as, kept with its bytes
// and the component's configuration serial it was read under (the layout and the family among
// what that follows): a host that gives instructions gives nearly every title the one the title
// before had, which is then not looked for again in the bank's table. A refusal is never kept,
// so each is told in full; a text longer than the room kept is read each time. One per thread.
class InstrucaoLida {
 public:
  bool Le(uint64_t serial, const char* texto, TZuvoTipoOcorrencia& tipo) const {
    // Compared up to the end of either, the kept text's terminator among its bytes.
    if (serial != fSerial || std::strncmp(texto, fBytes, sizeof fBytes) != 0) return false;
    tipo = fTipo;
    return true;
  }
  void Guarda(uint64_t serial, const char* texto, TZuvoTipoOcorrencia tipo) {
    const size_t n = std::strlen(texto);
    if (n >= sizeof fBytes) return;
    std::memcpy(fBytes, texto, n + 1);
    fTipo = tipo;
    fSerial = serial;
  }

 private:
  // 0 is no serial: nothing is kept before the first instruction.
  uint64_t fSerial = 0;
  TZuvoTipoOcorrencia fTipo = TZuvoTipoOcorrencia::toRemessaRegistrar;
  char fBytes[48] = {};
};

// The general reader of Data: any form but the locale's written in full, and the refusals; apart,
// so that the path nearly every date takes stays short.
[[gnu::noinline]] TDateTime DataPorExtenso(const char* texto, std::u16string_view nome) {
  char16_t buf[32];
  size_t n = 0;
  std::u16string longo;
  std::u16string_view lido;
  if (texto != nullptr) {
    for (; n < std::size(buf) && texto[n] != '\0' && static_cast<unsigned char>(texto[n]) < 0x80; ++n)
      buf[n] = texto[n] < 0x20 ? u' ' : static_cast<char16_t>(texto[n]);
    if (n == std::size(buf) || texto[n] != '\0') longo = Arg(texto);
  }
  lido = longo.empty() ? std::u16string_view(buf, n) : std::u16string_view(longo);
  TDateTime data = 0;
  // The format too: the host's dates follow the process's locale, which may not be the one it
  // typed them in.
  if (!TryStrToDate(lido, data))
    throw Exception(Format(u"%s: '%s' is not a valid date (%s)", {nome, lido, FormatSettings().ShortDateFormat}));
  if (data < 0)
    throw Exception(Format(u"%s: '%s' é anterior a 30/12/1899, o dia que significa \"sem data\"", {nome, lido}));
  return data;
}

// A date argument in the locale's short format; a failure names the argument (`nome`), since one
// call takes eight dates. Day zero (30/12/1899) is "no date"; a date before it would be read as
// none by every record, and is refused.
TDateTime Data(const char* texto, std::u16string_view nome) {
  // A date is short ASCII: in the locale's form written in full it is read where it lies; a
  // refusal, and any other form, takes the general reader.
  TDateTime curta = 0;
  if (texto != nullptr && TryStrToDateCurta(texto, curta) && curta >= 0) return curta;
  return DataPorExtenso(texto, nome);
}

bool Booleano(const char* texto, std::u16string_view nome) {
  const std::u16string lido = Arg(texto);
  bool valor = false;
  if (!TryStrToBool(lido, valor))
    throw Exception(Format(u"%s: '%s' is not a valid boolean value", {nome, lido}));
  return valor;
}

// The widest nosso número any layout writes (the 20 positions of a CNAB 240 segment P, the most a
// return reader reads): a larger maximum could never be written, and a huge one would make every
// title that large.
constexpr int kTamanhoMaximoNossoNumLimite = 20;

// A field built by the layout from the title. A title read from a return that the layout cannot
// build the field for (a nosso número it cannot format) answers it empty, so that its other fields
// can still be read; the host's own title answers the refusal, as for its barcode, since the field
// is what the boleto prints.
template <class Montar>
std::u16string CampoMontado(Montar montar, bool doHost) {
  try {
    return montar();
  } catch (const Exception&) {
    if (doHost) throw;
    return {};
  }
}

// A nosso número with letters (or any character but digits and the separators of a printed one),
// refused before the title exists, or a wallet with more digits than the bank's: the title's
// setter keeps the leftmost digits of a wallet (so that a return file's fields are read as they
// come), which from the host would be another wallet.
void NossoNumeroECarteira(std::u16string_view nossoNumero, std::u16string_view carteira, int tamanhoCarteira) {
  // Digits alone, as nearly every host gives it, are found a word at a time.
  if (!SoAlgarismos(nossoNumero) && !SoDigitosEMascara(nossoNumero))
    throw Exception(Format(u"Nosso Número \"%s\" inválido: o nosso número só tem dígitos", {nossoNumero}));
  if (tamanhoCarteira <= 0) return;
  // Digits alone, no more of them than the bank's, as hosts give a wallet, make no larger number:
  // only another text is read as one.
  if (carteira.size() <= static_cast<size_t>(tamanhoCarteira) &&
      std::all_of(carteira.begin(), carteira.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
    return;
  int64_t n;
  if (TryStrToInt64(TrimView(carteira), n) && QuantidadeDeDigitos(n) > tamanhoCarteira)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" tem mais dígitos do que os %d aceitos pelo banco",
                           {carteira, tamanhoCarteira}));
}

// Without a bank the base layout answers a barcode of 19 digits and records of no bank.
void ChecarBanco(TZuvoBoleto& boleto) {
  if (boleto.Banco().Numero() == 0) throw Exception(ZuvoStr(u"Banco não definido, impossivel listar boleto"));
}

// A unit a field's text cannot travel with in the answer: a NUL would end the answer early and a
// "|" would shift every field after it, so they become blanks, as every other control character
// does.
constexpr char16_t Limpa(char16_t c) {
  return c < 0x20 || static_cast<char16_t>(c - 0x7F) <= 0x20 || c == u'|' ? u' ' : c;
}

// Whether Limpa leaves `c` as it is. Every separator of a locale but a rare one is a sign between
// the blank and "{", found so before Limpa's own bounds are looked at.
constexpr bool Limpo(char16_t c) { return static_cast<char16_t>(c - u' ') <= u'{' - u' ' || Limpa(c) == c; }

// Nearly every text of an answer is all digits, letters and signs from the blank to "{", which
// Limpa leaves as they are (and the code page's bytes of those are the same units): copied, widened
// where it is of bytes, in one pass that finds it so, and answered whether it is. The pass goes
// eight units at a time, one vector each, the last eight overlapping those before them where the
// text is no multiple of eight, so that no text pays for its tail unit by unit; each place keeps
// whether every unit it saw was in the range, and the places are looked at once at the end.
using OitoUnidades = char16_t __attribute__((vector_size(16)));
using OitoBytes = unsigned char __attribute__((vector_size(8)));
// What comparing two of them answers: all ones in each place where it holds.
using OitoMarcas = short __attribute__((vector_size(16)));

template <class Unidade>
bool CopiaSimples(const Unidade* __restrict origem, size_t n, char16_t* __restrict destino) {
  static_assert(sizeof(Unidade) == 1 || sizeof(Unidade) == 2);
  constexpr char16_t kMaior = u'{' - u' ';
  if (n < 8) {
    char16_t maior = 0;
    for (size_t i = 0; i < n; ++i) {
      const char16_t c = static_cast<std::make_unsigned_t<Unidade>>(origem[i]);
      destino[i] = c;
      maior = std::max(maior, static_cast<char16_t>(c - u' '));
    }
    return maior <= kMaior;
  }
  OitoMarcas dentro = ~OitoMarcas{};
  const auto oito = [&](size_t i) {
    OitoUnidades v;
    if constexpr (sizeof(Unidade) == 1) {
      OitoBytes b;
      std::memcpy(&b, origem + i, sizeof b);
      v = __builtin_convertvector(b, OitoUnidades);
    } else {
      std::memcpy(&v, origem + i, sizeof v);
    }
    std::memcpy(destino + i, &v, sizeof v);
    dentro &= v - u' ' <= kMaior;
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) oito(i);
  if (i < n) oito(n - 8);
  uint64_t metades[2];
  std::memcpy(metades, &dentro, sizeof metades);
  return (metades[0] & metades[1]) == ~uint64_t{0};
}

// Eight units a vector, as CopiaSimples goes, the last eight overlapping those before them where
// the text is no multiple of eight: a unit cleaned twice stays as it was cleaned the first time.
void LimpaNoLugar(char16_t* texto, size_t n) {
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) texto[i] = Limpa(texto[i]);
    return;
  }
  // Limpa's bounds, of the vector's own type.
  constexpr char16_t kPrimeiro = 0x20, kControle = 0x7F;
  constexpr OitoUnidades kBrancos = {u' ', u' ', u' ', u' ', u' ', u' ', u' ', u' '};
  const auto oito = [texto](size_t i) {
    OitoUnidades v;
    std::memcpy(&v, texto + i, sizeof v);
    const OitoMarcas marcas = (v < kPrimeiro) | (v - kControle <= kPrimeiro) | (v == u'|');
    const OitoUnidades troca = __builtin_convertvector(marcas, OitoUnidades);
    v = (v & ~troca) | (troca & kBrancos);
    std::memcpy(texto + i, &v, sizeof v);
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) oito(i);
  if (i < n) oito(n - 8);
}

// Each byte of the code page as the answer carries it: the title's texts of those bytes are
// widened and cleaned in one look-up.
struct TabelaAnsiLimpa {
  char16_t unidade[256];
  constexpr TabelaAnsiLimpa() : unidade() {
    for (int b = 0; b < 256; ++b) unidade[b] = Limpa(AnsiParaUnidade(static_cast<unsigned char>(b)));
  }
};
constexpr TabelaAnsiLimpa kAnsiLimpa;
static_assert([] {
  for (int b = u' '; b <= u'{'; ++b)
    if (kAnsiLimpa.unidade[b] != b) return false;
  return true;
}());

// An answer's fields, each behind a "|", each cleaned as it is written. Written where the calling
// thread's answer lies, in the room earlier answers left, so that an answer takes no heap block of
// its own: the text spans its room while it is written and is cut to the answer at the end.
class Resposta {
 public:
  Resposta(std::u16string& texto, const TFormatSettings& fs)
      : fTexto(texto),
        fFormato(fs),
        fFormaData(FormaDataCurta()),
        fSeparadoresLimpos(Limpo(fs.DecimalSeparator) && Limpo(fs.DateSeparator)) {
    // A huge answer, of a title of huge texts, does not keep its room for every later one.
    if (fTexto.capacity() > kEspacoGuardadoMaximo) std::u16string().swap(fTexto);
    fTexto.resize(kEspacoInicial);
    fInicio = fTexto.data();
    fFim = fInicio + fTexto.size();
    fP = fInicio;
    *fP++ = u'O';
    *fP++ = u'K';
  }
  // Answers whether the field went as it was, with nothing to clean.
  bool Campo(std::u16string_view campo) {
    char16_t* p = Abre(campo.size());
    const bool simples = CopiaSimples(campo.data(), campo.size(), p);
    if (!simples) LimpaNoLugar(p, campo.size());
    fP = p + campo.size();
    return simples;
  }
  // The digitable line of a barcode, `simples` as Campo answered for it. The line holds the
  // barcode's units, digits, dots and blanks: it needs cleaning only where the barcode did.
  void LinhaDigitavel(std::u16string_view codigoBarras, bool simples) {
    char16_t* p = Abre(TZuvoBancoClass::kTamanhoMaximoLinhaDigitavel);
    const size_t n = TZuvoBancoClass::EscreverLinhaDigitavel(codigoBarras, p);
    if (!simples) LimpaNoLugar(p, n);
    fP = p + n;
  }
  void Campo(const TTextoCompacto& campo) {
    const size_t n = campo.size();
    char16_t* p = Abre(n);
    if (campo.Largo()) {
      campo.Copia(p);
      LimpaNoLugar(p, n);
    } else {
      const std::string_view bytes = campo.Bytes();
      if (!CopiaSimples(bytes.data(), n, p))
        for (size_t i = 0; i < n; ++i) p[i] = kAnsiLimpa.unidade[static_cast<unsigned char>(bytes[i])];
    }
    fP = p + n;
  }
  // In the regional short format, whose form is read once for both dates.
  void Data(TDateTime data) {
    char16_t* p = Abre(10);
    if (EscreveDateStr(p, data, fFormaData))
      Numeros(p, p + 10);
    else
      Campo(DateToStr(data, fFormato));
  }
  // An amount as a general number with the regional decimal separator.
  void Valor(Currency valor) {
    char16_t* p = Abre(kTamanhoMaximoCurrToStrGeneral);
    Numeros(p, EscreveCurrToStrGeneral(p, valor, fFormato.DecimalSeparator));
  }
  void Pronta() && { fTexto.resize(static_cast<size_t>(fP - fInicio)); }

 private:
  static constexpr size_t kEspacoInicial = 256;
  static constexpr size_t kEspacoGuardadoMaximo = 65536;

  // Writes the field's "|" with room for `n` units after it, and answers where they go; the field
  // is written once the end of the answer moves past it.
  char16_t* Abre(size_t n) {
    if (static_cast<size_t>(fFim - fP) <= n) {
      const size_t usado = static_cast<size_t>(fP - fInicio);
      fInicio = Cresce(fTexto, usado + n + 1);
      fFim = fInicio + fTexto.size();
      fP = fInicio + usado;
    }
    *fP = u'|';
    return fP + 1;
  }
  // Apart from the answer's object, whose places then stay where the fields are written instead
  // of going back to memory around every call a field makes: where the text now lies.
  [[gnu::noinline]] static char16_t* Cresce(std::u16string& texto, size_t minimo) {
    texto.resize(std::max(2 * texto.size(), minimo));
    return texto.data();
  }
  // A number or a date: digits and the locale's separators, which alone may need cleaning.
  void Numeros(char16_t* inicio, char16_t* fim) {
    if (!fSeparadoresLimpos) LimpaNoLugar(inicio, static_cast<size_t>(fim - inicio));
    fP = fim;
  }

  std::u16string& fTexto;
  const TFormatSettings& fFormato;
  // FormaDataCurta(fFormato): the answer's settings are those in use.
  const TFormaDataCurta fFormaData;
  const bool fSeparadoresLimpos;
  char16_t* fInicio;
  char16_t* fFim;
  char16_t* fP;
};

// The 17 fields of a title, each introduced by "|", written into `destino`. Amounts as general
// numbers with the regional decimal separator; dates in the regional short format (0 gives
// 30/12/1899).
void DadosDoTitulo(TZuvoBoleto& boleto, TZuvoTitulo& titulo, bool nossoNumeroImpresso, std::u16string& destino) {
  TZuvoBanco& banco = boleto.Banco();
  bool temCodigo = true;
  const bool doHost = titulo.DoHost();
  // One set of settings for every check and every table of the call: nothing the call does
  // changes them.
  const uint64_t serial = boleto.SerialConferencia();
  // Built where it is kept: each road answers the text it makes, with none moved into it.
  std::u16string codigoBarras = [&] {
    try {
      // One day for every check of the call.
      const TDateTime hoje = Date();
      // A title of the host answers only what could be printed and sent: the fields are those the
      // boleto prints, refused as the print refuses them. A return title carries what the bank sent.
      if (doHost) {
        ChecarDadosCedenteImpressos(boleto, serial);
        ChecarTituloNoDia(titulo, serial, hoje);
      } else {
        ChecarDadosCedenteCodigoBarras(boleto, serial);
      }
      return banco.MontarCodigoBarrasNoDia(titulo, serial, hoje);
    } catch (const Exception&) {
      // The host's own title without a barcode is a failure the host must see: an "OK" with an
      // empty line would be printed and sent as it is. A return title answers its other fields.
      if (doHost) throw;
      temCodigo = false;
      return std::u16string();
    }
  }();
  const TZuvoOcorrencia& ocorrencia = titulo.OcorrenciaOriginal();
  std::u16string codigoCedente = CampoMontado([&] { return banco.MontarCampoCodigoCedente(titulo); }, doHost);
  const std::u16string nossoNumero =
      nossoNumeroImpresso ? CampoMontado([&] { return banco.MontarCampoNossoNumero(titulo); }, doHost)
                          : std::u16string();
  const std::u16string carteira = CampoMontado([&] { return banco.MontarCampoCarteira(titulo); }, doHost);
  // What the title holds is read where it is; only the fields built here are new texts.
  const TTextoCompacto nossoNumeroGuardado = titulo.Texto(TZuvoCampoTexto::NossoNumero);
  Resposta out(destino, FormatSettings());
  out.Campo(nossoNumeroGuardado);
  out.Campo(titulo.Texto(TZuvoCampoTexto::NumeroDocumento));
  out.Valor(titulo.ValorDocumento());
  out.Valor(titulo.ValorRecebido());
  const bool codigoSimples = out.Campo(codigoBarras);
  // Of a barcode built (an empty one too, which has a line); no line where none was.
  if (temCodigo)
    out.LinhaDigitavel(codigoBarras, codigoSimples);
  else
    out.Campo(std::u16string_view());
  out.Campo(codigoCedente);
  if (nossoNumeroImpresso)
    out.Campo(nossoNumero);
  else
    out.Campo(nossoNumeroGuardado);
  out.Campo(carteira);
  out.Campo(TipoOcorrenciaToString(ocorrencia.Tipo()));
  // A title the host added has not been to the bank: no occurrence, where the remittance
  // instruction's code would read as the bank's "02-Entrada Confirmada".
  std::u16string descricaoFeita;
  const TZuvoOcorrencia::Lidos lidos =
      doHost ? TZuvoOcorrencia::Lidos() : ocorrencia.DescricaoECodigoLidos(descricaoFeita, serial);
  out.Campo(lidos.descricao);
  out.Campo(lidos.codigo);
  out.Campo(titulo.Texto(TZuvoCampoTexto::NomeSacado));
  out.Valor(titulo.ValorDesconto());
  out.Data(titulo.DataCredito());
  out.Data(titulo.DataBaixa());
  out.Valor(titulo.ValorDespesaCobranca());
  std::move(out).Pronta();
  // In the reverse of the order they were built, so that each is built next in the block it had.
  banco.BancoClass().DevolverTexto(std::move(codigoCedente));
  banco.BancoClass().DevolverTexto(std::move(codigoBarras));
}

}  // namespace

const char16_t* BOL_Banco(const char* pTipoCobranca, const char* pNome, const char* pOrientacoesBanco,
                          int32_t pTamanhoMaximo, int32_t pNumero, int32_t pDigito) noexcept {
  return ExecutarExport(MensagemNaFalha::Nao, [&](LibraryState& state) -> std::u16string {
    // Refused before anything changes, so the bank stays as it was.
    if (pTamanhoMaximo > kTamanhoMaximoNossoNumLimite)
      throw Exception(Format(u"Tamanho máximo do Nosso Número inválido: %d (nenhum leiaute grava mais de %d dígitos)",
                             {pTamanhoMaximo, kTamanhoMaximoNossoNumLimite}));
    TZuvoBanco& banco = state.Boleto->Banco();
    // Name, number and digit always come from the layout; the facade ignores them.
    banco.SetNome(Arg(pNome));
    banco.SetNumero(pNumero);
    banco.SetDigito(pDigito);
    banco.OrientacoesBanco().Clear();
    if (auto tipo = StrToTipoCobranca(Arg(pTipoCobranca))) banco.SetTipoCobranca(*tipo);
    banco.OrientacoesBanco().Add(Arg(pOrientacoesBanco));
    if (pTamanhoMaximo > 0) banco.SetTamanhoMaximoNossoNum(pTamanhoMaximo);
    return u"OK";
  });
}

const char16_t* BOL_Cedente(const char* pAgencia, const char* pAgenciaDigito, const char* pBairro,
                            const char* pCaracTitulo, const char* pCEP, const char* pCidade,
                            const char* pCNPJCPF, const char* pCodigoCedente,
                            const char* pCodigoTransmissao, const char* pComplemento,
                            const char* pConta, const char* pContaDigito, const char* pConvenio,
                            const char* pLogradouro, const char* pModalidade, const char* pNome,
                            const char* pNumeroRes, const char* pResponEmissao,
                            const char* pTelefone, const char* pTipoCarteira,
                            const char* pTipoInscricao, const char* pUF) noexcept {
  return ExecutarExport(MensagemNaFalha::Nao, [&](LibraryState& state) -> std::u16string {
    ChecarCodigoDoHost(Arg(pCEP), u"CEP do cedente", true);
    // Filled apart and taken only once every argument is accepted: a failing call changes nothing
    // (a kind applied before its document is refused would be written beside the old document).
    TZuvoCedente c = state.Boleto->Cedente();
    if (auto tipo = StrToTipoInscricao(Arg(pTipoInscricao))) c.SetTipoInscricao(*tipo);
    c.SetAgencia(Arg(pAgencia));
    c.SetAgenciaDigito(Arg(pAgenciaDigito));
    c.SetBairro(Arg(pBairro));
    c.SetCEP(Arg(pCEP));
    c.SetCidade(Arg(pCidade));
    c.SetCNPJCPF(Arg(pCNPJCPF));
    c.SetCodigoCedente(Arg(pCodigoCedente));
    c.SetCodigoTransmissao(Arg(pCodigoTransmissao));
    c.SetComplemento(Arg(pComplemento));
    c.SetConta(Arg(pConta));
    c.SetContaDigito(Arg(pContaDigito));
    c.SetConvenio(Arg(pConvenio));
    c.SetLogradouro(Arg(pLogradouro));
    c.SetModalidade(Arg(pModalidade));
    c.SetNome(Arg(pNome));
    c.SetNumeroRes(Arg(pNumeroRes));
    c.SetTelefone(Arg(pTelefone));
    c.SetUF(Arg(pUF));
    if (auto carac = StrToCaracTitulo(Arg(pCaracTitulo))) c.SetCaracTitulo(*carac);
    if (auto respon = StrToReponEmissao(Arg(pResponEmissao))) c.SetResponEmissao(*respon);
    if (auto carteira = StrToTipoCarteira(Arg(pTipoCarteira))) c.SetTipoCarteira(*carteira);
    c.SetDigitoVerificadorAgenciaConta(u"0");
    ChecarInscricaoCedente(c);
    state.Boleto->Cedente() = std::move(c);
    return u"OK";
  });
}

const char16_t* BOL_Boleto(const char* pDataArquivo, const char* pDataCreditoLanc,
                           const char* pDirArqRemessa, const char* pDirArqRetorno,
                           const char* pImprimirMensagemPadrao, const char* pLayoutRemessa,
                           const char* pLeCedenteRetorno, const char* pNomeArqRemessa,
                           const char* pNomeArqRetorno, const char* pDiretorioLogo,
                           int32_t pNumeroArquivo) noexcept {
  return ExecutarExport(MensagemNaFalha::Sim, [&](LibraryState& state) -> std::u16string {
    TZuvoBoleto& b = *state.Boleto;
    if (!Arg(pDataArquivo).empty()) b.SetDataArquivo(Data(pDataArquivo, u"pDataArquivo"));
    if (!Arg(pDataCreditoLanc).empty()) b.SetDataCreditoLanc(Data(pDataCreditoLanc, u"pDataCreditoLanc"));
    if (state.BoletoFC) state.BoletoFC->SetDirLogo(Arg(pDiretorioLogo));
    b.SetDirArqRemessa(Arg(pDirArqRemessa));
    b.SetDirArqRetorno(Arg(pDirArqRetorno));
    b.SetImprimirMensagemPadrao(Booleano(pImprimirMensagemPadrao, u"pImprimirMensagemPadrao"));
    b.SetLeCedenteRetorno(Booleano(pLeCedenteRetorno, u"pLeCedenteRetorno"));
    b.SetNomeArqRemessa(Arg(pNomeArqRemessa));
    b.SetNomeArqRetorno(Arg(pNomeArqRetorno));
    b.SetNumeroArquivo(pNumeroArquivo);
    if (auto layout = StrToLayoutRemessa(Arg(pLayoutRemessa))) b.SetLayoutRemessa(*layout);
    return u"OK";
  });
}

const char16_t* BOL_NovoTitulo(
    const char* pDataDocumento, const char* pVencimento, const char* pNumeroDocumento,
    const char* pEspecieDoc, const char* pAceite, const char* pDataProcessamento,
    const char* pCarteira, const char* pNossoNumero, const char* pSacadoNome,
    const char* pSacadoCNPJCPF, const char* pSacadoLogradouro, const char* pSacadoNumero,
    const char* pSacadoBairro, const char* pSacadoCidade, const char* pSacadoUF,
    const char* pSacadoCEP, const char* pLocalPagamento, const char* pDataMoraJuros,
    const char* pDataDesconto, const char* /*pDataAbatimento*/, const char* pDataProtesto,
    const char* pMensagem, const char* pOcorrenciaOriginal, const char* pInstrucao1,
    const char* pInstrucao2, const char* pTipoPessoa, const char* pDataMulta,
    int64_t pValorDocumento, int64_t pValorMoraJuros, int64_t pValorDesconto,
    int64_t pValorAbatimento, int64_t pPercentualMulta) noexcept {
  // The arguments copied into the body, which then reads each where it is held instead of through
  // a reference to it first.
  return ExecutarExport(MensagemNaFalha::Sim, [=](LibraryState& state) -> std::u16string {
    // Before the title exists, close to the money type's limits. The rest of the title is checked
    // once it is filled.
    ChecarValorDoHost(ArgValor(pValorDocumento), u"Valor do documento (pValorDocumento)"sv);
    ChecarCentavos(ArgValor(pValorDocumento), u"Valor do documento (pValorDocumento)"sv);
    ChecarValorDoHost(ArgValor(pValorMoraJuros), u"Valor de juros de mora (pValorMoraJuros)"sv);
    ChecarValorDoHost(ArgValor(pValorDesconto), u"Valor do desconto (pValorDesconto)"sv);
    ChecarValorDoHost(ArgValor(pValorAbatimento), u"Valor do abatimento (pValorAbatimento)"sv);
    if (pPercentualMulta < 0)
      throw Exception(Format(u"Percentual de multa (pPercentualMulta) negativo não é aceito: %s",
                             {FormatFloatBr(ArgValor(pPercentualMulta))}));
    // Most titles give no instructions, which no check refuses: none is read.
    char16_t curto[32];
    std::u16string longo;
    if (pInstrucao1 != nullptr && pInstrucao1[0] != '\0')
      ChecarCodigoDoHost(ArgEm(pInstrucao1, curto, longo), u"Instrução 1"sv);
    if (pInstrucao2 != nullptr && pInstrucao2[0] != '\0')
      ChecarCodigoDoHost(ArgEm(pInstrucao2, curto, longo), u"Instrução 2"sv);
    char16_t nossoNumeroCurto[32], carteiraCurta[16];
    std::u16string nossoNumeroLongo, carteiraLonga;
    const std::u16string_view nossoNumero = ArgEm(pNossoNumero, nossoNumeroCurto, nossoNumeroLongo);
    const std::u16string_view carteira = ArgEm(pCarteira, carteiraCurta, carteiraLonga);
    NossoNumeroECarteira(nossoNumero, carteira, state.Boleto->Banco().TamanhoCarteira());
    TZuvoBoleto& b = *state.Boleto;
    TZuvoTitulo& t = b.CriarTituloNaLista();
    try {
      // The exports answer the data of their own titles only as they could be printed and sent.
      t.SetDoHost(true);
      t.SetVencimento(Data(pVencimento, u"pVencimento"sv));
      t.SetDataDocumento(Data(pDataDocumento, u"pDataDocumento"sv));
      t.SetDataProcessamento(Data(pDataProcessamento, u"pDataProcessamento"sv));
      t.SetValorDocumento(ArgValor(pValorDocumento));
      // The texts go into the title's block at once, the host's as its bytes, the wallet in the
      // form the title holds and the nosso número as typed, which nearly always is its held form.
      using enum TZuvoCampoTexto;
      char16_t carteiraPreenchida[20];
      TextosDoTitulo textos;
      textos.PoeUnidades(Carteira, t.CarteiraParaGuardar(carteira, carteiraPreenchida));
      textos.PoeUnidades(NossoNumero, nossoNumero);
      textos.Poe(NumeroDocumento, pNumeroDocumento);
      textos.Poe(EspecieDoc, pEspecieDoc);
      textos.Poe(NomeSacado, pSacadoNome);
      textos.Poe(CNPJCPF, pSacadoCNPJCPF);
      textos.Poe(Logradouro, pSacadoLogradouro);
      textos.Poe(Numero, pSacadoNumero);
      textos.Poe(Bairro, pSacadoBairro);
      textos.Poe(Cidade, pSacadoCidade);
      textos.Poe(UF, pSacadoUF);
      textos.Poe(CEP, pSacadoCEP);
      textos.Poe(LocalPagamento, pLocalPagamento);
      textos.Poe(Instrucao1, pInstrucao1);
      textos.Poe(Instrucao2, pInstrucao2);
      t.DefineTextos(textos.Campos(), textos.Quais());
      // The wallet is checked first: the bank's maximum nosso número size may depend on it, and a
      // wallet the bank does not have is named before the nosso número's size is asked of it. The
      // component's settings change nowhere in this call: its serial is read once for the checks.
      const uint64_t serial = b.SerialConferencia();
      b.Banco().BancoClass().ValidarCarteiraDoHostNoSerial(t, serial);
      // Then the nosso número, checked, and held zero-filled where it is shorter than the bank's.
      if (t.NossoNumeroGuardado(nossoNumero) != nossoNumero) t.SetNossoNumero(nossoNumero);
      TZuvoSacado& s = t.Sacado();
      t.SetValorAbatimento(ArgValor(pValorAbatimento));
      t.SetValorMoraJuros(ArgValor(pValorMoraJuros));
      t.SetValorDesconto(ArgValor(pValorDesconto));
      t.SetDataMoraJuros(Data(pDataMoraJuros, u"pDataMoraJuros"sv));
      t.SetDataDesconto(Data(pDataDesconto, u"pDataDesconto"sv));
      t.SetDataProtesto(Data(pDataProtesto, u"pDataProtesto"sv));
      t.SetPercentualMulta(static_cast<double>(pPercentualMulta) / 10000.0);
      // Most titles have no message: they keep no room for one.
      if (pMensagem != nullptr && pMensagem[0] != '\0') t.Mensagem().SetText(ArgMensagem(pMensagem));
      if (auto pessoa = StrToTipoInscricao(pTipoPessoa, u"TipoPessoa"sv)) s.SetPessoa(*pessoa);
      if (auto aceite = StrToAceiteTitulo(pAceite)) t.SetAceite(*aceite);
      t.SetDataMulta(Data(pDataMulta, u"pDataMulta"sv));
      // The instruction, by its name or the bank's code, in the family the component writes; most
      // titles are registrations and give none.
      const bool instrucao = pOcorrenciaOriginal != nullptr && pOcorrenciaOriginal[0] != '\0';
      if (instrucao) {
        const TZuvoBancoClass& layout = b.Banco().BancoClass();
        thread_local InstrucaoLida lida;
        TZuvoTipoOcorrencia tipo;
        if (!lida.Le(serial, pOcorrenciaOriginal, tipo)) {
          char16_t curto[48];
          std::u16string longo;
          std::u16string_view texto = ArgEm(pOcorrenciaOriginal, curto, longo);
          // The arguments' reading makes a control character a blank; control characters alone are
          // still no blank, and the layout refuses them as such.
          std::u16string controles;
          if (TrimView(texto).empty()) {
            for (const char* c = pOcorrenciaOriginal; *c != '\0'; ++c) controles.push_back(static_cast<unsigned char>(*c));
            texto = controles;
          }
          tipo = layout.InstrucaoDoHost(texto, b.LayoutRemessa());
          lida.Guarda(serial, pOcorrenciaOriginal, tipo);
        }
        t.OcorrenciaOriginal().SetTipo(tipo);
        layout.ValidarInstrucaoRemessa(t, b.LayoutRemessa());
      }
      // What the title cannot be, as the remittance, the print and the title data would refuse it;
      // its wallet was found sound above, before its other fields.
      ChecarTituloDeCarteiraConferida(t, serial);
      // Found sound above for the family the component writes, under the settings the title was
      // just found sound under: the remittance does not ask it again while they hold.
      if (instrucao) t.SetInstrucaoConferida();
    } catch (...) {
      // A half-filled title must not stay in the list: the next remittance would send it.
      TListadeBoletos& lista = b.ListadeBoletos();
      const int i = lista.IndexOf(&t);
      if (i >= 0) lista.Delete(i);
      throw;
    }
    return u"OK";
  });
}

const char16_t* BOL_Imprimir(int32_t tipoImpressao) noexcept {
  return ExecutarExport(MensagemNaFalha::Sim, [&](LibraryState& state) -> std::u16string {
    // The layout goes to the driver that will print, the one linked to the component.
    TZuvoBoletoFCClass* driver = state.Boleto->ZuvoBoletoFC();
    if (tipoImpressao == 1 && driver) driver->SetLayOut(TZuvoBolLayOut::lCarne);
    state.Boleto->Imprimir();
    return u"OK";
  });
}

const char16_t* BOL_GerarRemessa(int32_t NumeroRemessa) noexcept {
  return ExecutarExport(MensagemNaFalha::Sim, [&](LibraryState& state) -> std::u16string {
    // Without a bank the base layout would write a header and a trailer around no titles at all.
    ChecarBanco(*state.Boleto);
    state.Boleto->GerarRemessa(NumeroRemessa);
    return u"OK";
  });
}

const char16_t* BOL_LimparBoletos() noexcept {
  return ExecutarExport(MensagemNaFalha::Sim, [](LibraryState& state) -> std::u16string {
    state.Boleto->ListadeBoletos().Clear();
    return u"OK";
  });
}

const char16_t* BOL_LerRetorno(const char* ArquivoRetorno) noexcept {
  return ExecutarExport(MensagemNaFalha::Sim, [&](LibraryState& state) -> std::u16string {
    // The list is not emptied first: the read replaces it only once the whole file was read, so
    // a mistyped name or a damaged file loses none of the titles the host has not yet sent. Only
    // a regular file is read (a FIFO would block the call, a device would be read until memory
    // runs out). The messages name the file the host gave.
    const std::u16string arquivo = Arg(ArquivoRetorno);
    state.Boleto->LerRetornoArquivo(arquivo);
    return u"OK|" + IntToStr(state.Boleto->ListadeBoletos().Count());
  });
}

const char16_t* BOL_DadosTitulo(int32_t Posicao) noexcept {
  return ExecutarExport(MensagemNaFalha::Nao, [&](LibraryState& state, std::u16string& resposta) {
    TZuvoBoleto& b = *state.Boleto;
    ChecarBanco(b);
    DadosDoTitulo(b, b.ListadeBoletos()[Posicao], false, resposta);
  });
}

const char16_t* BOL_DadosUltimoTitulo() noexcept {
  return ExecutarExport(MensagemNaFalha::Nao, [](LibraryState& state, std::u16string& resposta) {
    TZuvoBoleto& b = *state.Boleto;
    ChecarBanco(b);
    DadosDoTitulo(b, b.ListadeBoletos()[b.ListadeBoletos().Count() - 1], true, resposta);
  });
}

}  // namespace api

}  // namespace tavro

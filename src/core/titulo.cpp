#include "core/titulo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

#include "core/armazem_titulos.h"

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/registro.h"
#include "util/clock.h"
#include "util/compor.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

// What a return file tells of a title's payment, in the list's store beside the titles, once
// written: every title a return reader makes has it, and a file of a hundred thousand made as many
// blocks of the heap, which a fresh process took page by page.
class RetornoNoArmazem {
 public:
  RetornoNoArmazem() = default;
  RetornoNoArmazem(const RetornoNoArmazem&) = delete;
  RetornoNoArmazem& operator=(const RetornoNoArmazem&) = delete;
  ~RetornoNoArmazem() {
    static_assert(std::is_trivially_destructible_v<TZuvoRetornoDados>);
    if (fDados != nullptr) TArmazemTitulos::De(this).DevolveParte(fDados, sizeof(TZuvoRetornoDados));
  }
  const TZuvoRetornoDados& Ler() const { return fDados != nullptr ? *fDados : TZuvoGrupo<TZuvoRetornoDados>::Padrao(); }
  bool Existe() const { return fDados != nullptr; }
  TZuvoRetornoDados& Escrever() {
    if (fDados == nullptr)
      fDados = new (TArmazemTitulos::De(this).NovaParte(sizeof(TZuvoRetornoDados))) TZuvoRetornoDados;
    return *fDados;
  }

 private:
  TZuvoRetornoDados* fDados = nullptr;
};

// What a title holds apart from itself, allocated once any of it is written.
struct TZuvoTituloAnexo {
  TZuvoGrupo<TZuvoEncargosDados> encargos;
  RetornoNoArmazem retorno;
  TZuvoGrupo<TZuvoExtrasDados> extras;
  // The lists, by who writes them: the host its message, a return reader the reasons of an
  // occurrence, few anything else.
  TZuvoGrupo<TStringList> mensagem;
  struct Motivos {
    TStringList MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  };
  TZuvoGrupo<Motivos> motivos;
  // The reasons a return reader added while the lists did not exist: code, description, code ...
  // in one block of texts (core/textos_titulo.h). A title of a file of a hundred thousand keeps
  // them in a few dozen bytes; asked for as lists, they move there. A block of one reason may be
  // one the titles share (see AcrescentaMotivo), which is never freed.
  struct LiberaMotivos {
    void operator()(unsigned char* bloco) const noexcept;
  };
  std::unique_ptr<unsigned char[], LiberaMotivos> motivosLidos;
  // What few titles have, in one more part: a title read from a return holds none of it.
  struct Raros {
    struct Listas {
      TStringList Informativo, Instrucoes, Detalhamento;
    };
    TZuvoGrupo<Listas> listas;
    TZuvoGrupo<std::u16string> mensagemSacado;
    TZuvoGrupo<TZuvoSacadoAvalista> avalista;
    TZuvoGrupo<TZuvoListadeNFes> notas;
    TZuvoGrupo<TZuvoBoletoPIXQRCode> qrCode;
    TZuvoGrupo<TZuvoBoletoRetornoWS> retornoWeb;
    // The return code SetTipoRetorno kept.
    TZuvoGrupo<std::u16string> codigoRetorno;

    bool Vazio() const {
      return !listas.Existe() && !mensagemSacado.Existe() && !avalista.Existe() && !notas.Existe() &&
             !qrCode.Existe() && !retornoWeb.Existe() && !codigoRetorno.Existe();
    }
  };
  TZuvoGrupo<Raros> raros;
};

void RaiseListIndexError(int index) {
  throw Exception(Format(u"List index out of bounds (%d)", {index}));
}

namespace {

// Two occurrence codes are the same when they are the same number ("6" and "06"), or the same text.
bool MesmoCodigo(std::u16string_view a, std::u16string_view b) {
  // The same text is the same code, as nearly every code a bank sends is its kind's own.
  if (a == b) return true;
  int64_t na, nb;
  if (TryStrToInt64(a, na) && TryStrToInt64(b, nb)) return na == nb;
  return a == b;
}

// The bank's code for a kind as its layout gives it, blanks and all; empty where the layout has
// none (some refuse to answer one).
std::u16string_view CodigoDoTipoComoVem(TZuvoBanco& banco, TZuvoTipoOcorrencia tipo) {
  try {
    return banco.TipoOcorrenciaToCodLembrado(tipo);
  } catch (const Exception&) {
    return {};
  }
}

// The same, trimmed.
std::u16string CodigoDoTipo(TZuvoBanco& banco, TZuvoTipoOcorrencia tipo) {
  return Trim(CodigoDoTipoComoVem(banco, tipo));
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

namespace {

// A code without blanks at its ends, as nearly every code is, is its own trimmed form: the call is
// saved for every detail of a file.
std::u16string_view CodigoAparado(std::u16string_view texto) {
  return !texto.empty() && texto.front() > u' ' && texto.back() > u' ' ? texto : TrimView(texto);
}

}  // namespace

std::u16string_view TZuvoOcorrencia::CodigoDoTipo(TZuvoTipoOcorrencia tipo) const {
  return CodigoDoTipoComoVem(ZuvoTitulo()->ZuvoBoleto()->Banco(), tipo);
}

void TZuvoOcorrencia::SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  // The bank's tables are asked only where the code is compared with the kind's.
  const bool compara = tipo != TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias && !CodigoAparado(codigo).empty();
  SetTipoRetorno(tipo, codigo, compara ? CodigoDoTipo(tipo) : std::u16string_view());
}

void TZuvoOcorrencia::SetTipoRetorno(TZuvoTipoOcorrencia tipo, std::u16string_view codigo,
                                     std::u16string_view codigoDoTipo) {
  TZuvoTitulo* fZuvoTitulo = ZuvoTitulo();
  fTipo = tipo;
  fZuvoTitulo->fInstrucaoConferida = false;
  const std::u16string_view lido = CodigoAparado(codigo);
  // Where several codes of the bank read as one kind, the kind's code would answer another code
  // than the one the bank sent: that one is kept.
  bool outro = tipo == TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
  // Compared where it lies trimmed: every detail of a return file comes through here.
  if (!outro && !lido.empty()) outro = !MesmoCodigo(lido, CodigoAparado(codigoDoTipo));
  if (outro)
    fZuvoTitulo->Anexo().raros.Escrever().codigoRetorno.Escrever() = std::u16string(lido);
  else if (fZuvoTitulo->fAnexo != nullptr && fZuvoTitulo->fAnexo->raros.Existe())
    fZuvoTitulo->fAnexo->raros.Escrever().codigoRetorno.Limpar();
}

namespace {

// The description of a code the bank sent that is not its kind's own code (one of several codes
// the bank's table reads as one kind, or a code of the table that names none of the component's
// kinds): the bank's words for that code where its table has a row for it. Otherwise a code read
// as none of the kinds is "NN-Outras Ocorrências", and one of several codes of a kind answers the
// kind's words, its leading code replaced by the one sent when it starts with the kind's code
// ("06-Liquidação" of a kind whose code is 06 reads "17-Liquidação" for code 17).
std::u16string DescricaoDoCodigoEnviado(TZuvoBanco& banco, const std::u16string& codigo, TZuvoTipoOcorrencia tipo) {
  int64_t numero;
  if (TryStrToInt64(codigo, numero) && numero >= 0 && numero <= INT32_MAX) {
    std::u16string descricao = banco.BancoClass().DescricaoDoCodigo(static_cast<int>(numero));
    if (!descricao.empty()) return descricao;
  }
  if (tipo == TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias) return codigo + ZuvoStr(u"-Outras Ocorrências");
  std::u16string descricao = banco.TipoOcorrenciaToDescricao(tipo);
  const std::u16string codigoDoTipo = CodigoDoTipo(banco, tipo);
  const size_t n = codigoDoTipo.size();
  const bool comCodigo = n > 0 && descricao.starts_with(codigoDoTipo) &&
                         (descricao.size() == n || descricao[n] < u'0' || descricao[n] > u'9');
  if (comCodigo) descricao.replace(0, n, codigo);
  return descricao;
}

}  // namespace

std::u16string_view TZuvoOcorrencia::DescricaoLida(std::u16string& feita) const {
  TZuvoBanco& banco = ZuvoTitulo()->ZuvoBoleto()->Banco();
  if (CodigoRetorno().empty()) return banco.TipoOcorrenciaToDescricaoLembrada(fTipo);
  feita = DescricaoDoCodigoEnviado(banco, CodigoRetorno(), fTipo);
  return feita;
}

std::u16string TZuvoOcorrencia::Descricao() const {
  std::u16string feita;
  return std::u16string(DescricaoLida(feita));
}

std::u16string_view TZuvoOcorrencia::CodigoBancoLido() const {
  if (!CodigoRetorno().empty()) return CodigoRetorno();
  return ZuvoTitulo()->ZuvoBoleto()->Banco().TipoOcorrenciaToCodLembrado(fTipo);
}

std::u16string TZuvoOcorrencia::CodigoBanco() const { return std::u16string(CodigoBancoLido()); }

TZuvoOcorrencia::Lidos TZuvoOcorrencia::DescricaoECodigoLidos(std::u16string& feita, uint64_t serial) const {
  // A code of its own, kept from a return file, is what both are made of.
  if (const std::u16string& codigo = CodigoRetorno(); !codigo.empty()) return {DescricaoLida(feita), codigo};
  const TZuvoBanco::OcorrenciaLembrada lembrada =
      ZuvoTitulo()->ZuvoBoleto()->Banco().TipoOcorrenciaLembrada(fTipo, serial);
  return {lembrada.descricao, lembrada.codigo};
}

// The parts of a title reach it through their place in it: they hold nothing of their own to
// find it with.
static_assert(std::is_standard_layout_v<TZuvoTitulo>);
// A list of a million titles holds a million of these.
static_assert(sizeof(TZuvoTitulo) <= 80);

TZuvoTitulo* TZuvoOcorrencia::ZuvoTitulo() const {
  return reinterpret_cast<TZuvoTitulo*>(const_cast<char*>(reinterpret_cast<const char*>(this)) -
                                        offsetof(TZuvoTitulo, fOcorrenciaOriginal));
}

void TZuvoOcorrencia::SetTipo(TZuvoTipoOcorrencia value) {
  fTipo = value;
  TZuvoTitulo* t = ZuvoTitulo();
  t->fInstrucaoConferida = false;
  if (t->fAnexo != nullptr && t->fAnexo->raros.Existe()) t->fAnexo->raros.Escrever().codigoRetorno.Limpar();
}

const std::u16string& TZuvoOcorrencia::CodigoRetorno() const {
  const TZuvoTitulo* t = ZuvoTitulo();
  return t->fAnexo != nullptr ? t->fAnexo->raros.Ler().codigoRetorno.Ler() : TZuvoGrupo<std::u16string>::Padrao();
}

template <>
size_t TZuvoParteDoTitulo<TZuvoSacado>::Deslocamento() {
  return offsetof(TZuvoTitulo, fSacado);
}
template <>
size_t TZuvoParteDoTitulo<TZuvoTituloLiquidacao>::Deslocamento() {
  return offsetof(TZuvoTitulo, fLiquidacao);
}

template <class Parte>
TZuvoTitulo& TZuvoParteDoTitulo<Parte>::Titulo() {
  return *reinterpret_cast<TZuvoTitulo*>(reinterpret_cast<char*>(this) - Deslocamento());
}
template <class Parte>
const TZuvoTitulo& TZuvoParteDoTitulo<Parte>::Titulo() const {
  return *reinterpret_cast<const TZuvoTitulo*>(reinterpret_cast<const char*>(this) - Deslocamento());
}
template <class Parte>
std::u16string TZuvoParteDoTitulo<Parte>::Texto(TZuvoCampoTexto campo) const {
  return Titulo().Texto(campo).str();
}
template <class Parte>
void TZuvoParteDoTitulo<Parte>::DefineTexto(TZuvoCampoTexto campo, std::u16string_view value) {
  Titulo().DefineTexto(campo, value);
}

template class TZuvoParteDoTitulo<TZuvoSacado>;
template class TZuvoParteDoTitulo<TZuvoTituloLiquidacao>;

TZuvoPessoa TZuvoSacado::Pessoa() const {
  const TZuvoTitulo& t = Titulo();
  if (t.fPessoaInformada) return t.fPessoaSacado;
  // Until one is set, the kind the document's length gives: a CNPJ's 14 characters (mask aside)
  // a company, anything else (a CPF) a person.
  const TTextoCompacto documento = t.Texto(TZuvoCampoTexto::CNPJCPF);
  size_t n = 0;
  for (size_t i = 0; i < documento.size(); ++i) {
    const char16_t c = documento[i];
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) ++n;
  }
  return n == 14 ? TZuvoPessoa::pJuridica : TZuvoPessoa::pFisica;
}

void TZuvoSacado::SetPessoa(TZuvoPessoa value) {
  TZuvoTitulo& t = Titulo();
  t.Altera();
  t.fPessoaSacado = value;
  t.fPessoaInformada = true;
}

const std::u16string& TZuvoSacado::Mensagem() const {
  const TZuvoTitulo& t = Titulo();
  return t.fAnexo != nullptr ? t.fAnexo->raros.Ler().mensagemSacado.Ler() : TZuvoGrupo<std::u16string>::Padrao();
}

void TZuvoSacado::SetMensagem(std::u16string value) {
  TZuvoTitulo& t = Titulo();
  if (t.fAnexo == nullptr && value.empty()) return;
  t.Anexo().raros.Escrever().mensagemSacado.Escrever() = std::move(value);
}

TZuvoSacadoAvalista& TZuvoSacado::SacadoAvalista() {
  TZuvoTitulo& t = Titulo();
  t.Altera();
  return t.Anexo().raros.Escrever().avalista.Escrever();
}

const TZuvoSacadoAvalista& TZuvoSacado::SacadoAvalista() const {
  const TZuvoTitulo& t = Titulo();
  return t.fAnexo != nullptr ? t.fAnexo->raros.Ler().avalista.Ler() : TZuvoGrupo<TZuvoSacadoAvalista>::Padrao();
}

TZuvoTitulo::TZuvoTitulo(TZuvoBoleto* boleto) {
  fDataProcessamento = Now();
  fCaracTitulo = boleto->Cedente().CaracTitulo();
  fCarteiraEnvio = boleto->Cedente().ResponEmissao() == TZuvoResponEmissao::tbCliEmite
                       ? TZuvoCarteiraEnvio::tceCedente
                       : TZuvoCarteiraEnvio::tceBanco;
  // Every title starts as a duplicata ("DM"): the block that holds it alone, made once as the
  // setter would make it, is copied into each new title.
  static const std::vector<unsigned char> kInicial = [] {
    bloco_textos::Codificado textos[kCamposTexto];
    textos[static_cast<int>(TZuvoCampoTexto::EspecieDoc)] = bloco_textos::Codificado(u"DM");
    std::vector<unsigned char> bloco;
    bloco_textos::MontaCom(nullptr, textos, uint32_t{1} << static_cast<int>(TZuvoCampoTexto::EspecieDoc), bloco);
    return bloco;
  }();
  unsigned char* bloco = TArmazemTitulos::De(this).Reserva(kInicial.size());
  std::memcpy(bloco, kInicial.data(), kInicial.size());
  SetTextos(bloco, kInicial.size());
}

// The part apart lies in the title's store, beside the titles: a title read from a return holds
// one, and a heap block of its own each would cost more than the part itself.
static_assert(alignof(TZuvoTituloAnexo) <= alignof(std::max_align_t));

void TZuvoTitulo::LiberaAnexo() {
  fAnexo->~TZuvoTituloAnexo();
  TArmazemTitulos::De(this).DevolveParte(fAnexo, sizeof(TZuvoTituloAnexo));
  fAnexo = nullptr;
}

TZuvoTitulo::~TZuvoTitulo() {
  if (fAnexo != nullptr) LiberaAnexo();
}

TZuvoBoleto* TZuvoTitulo::ZuvoBoleto() const { return TArmazemTitulos::De(this).Boleto(); }

size_t TZuvoTitulo::TamanhoTextos() const {
  return fTamanhoTextos != kTamanhoTextosAndado ? fTamanhoTextos : bloco_textos::Tamanho(fTextos);
}

void TZuvoTitulo::SetTextos(unsigned char* bloco, size_t tamanho) {
  fTextos = bloco;
  fTamanhoTextos = tamanho < kTamanhoTextosAndado ? static_cast<uint16_t>(tamanho) : kTamanhoTextosAndado;
}

TZuvoTituloAnexo& TZuvoTitulo::Anexo() {
  if (fAnexo == nullptr) fAnexo = new (TArmazemTitulos::De(this).NovaParte(sizeof(TZuvoTituloAnexo))) TZuvoTituloAnexo;
  return *fAnexo;
}

namespace {

// The general replacement, which a setter's text takes only where the block cannot take it where it
// lies: apart, so that the room it needs is not made in every setter's call.
[[gnu::noinline]] void DefineNoBlocoRefeito(TZuvoTitulo& titulo, int campo, const bloco_textos::Codificado& novo) {
  bloco_textos::Codificado novos[kCamposTexto];
  novos[campo] = novo;
  titulo.DefineTextos(novos, uint32_t{1} << campo);
}

}  // namespace

void TZuvoTitulo::DefineTexto(TZuvoCampoTexto campo, std::u16string_view value) {
  const int k = static_cast<int>(campo);
  // An empty text where the block holds none (past its end) leaves the block as it is.
  if (value.empty() && (fTextos == nullptr || k >= fTextos[0])) {
    TextosAlterados(uint32_t{1} << k);
    return;
  }
  const bloco_textos::Codificado novo(value);
  // A letter typed with its accent apart is held composed with it (util/compor.h), as the print
  // draws it and a record carries it: canonically the same text, one length for every output. No
  // such accent is in the code page, so a text of its bytes has none.
  if (novo.Largo() && TemMarca(value)) {
    const std::u16string composto = TextoComposto(value);
    if (composto.size() != value.size()) return DefineTexto(campo, composto);
  }
  // A setter changes one text: where the block can take it where it lies (it is the list's last,
  // or shrinks), only that text and what follows it move.
  // The first text makes the block at its size.
  bloco_textos::Troca troca;
  if (bloco_textos::PlanejaTroca(fTextos, TamanhoTextos(), k, novo, troca)) {
    TArmazemTitulos& armazem = TArmazemTitulos::De(this);
    bool noLugar = fTextos != nullptr && armazem.Redimensiona(fTextos, troca.tamanho, troca.novoTamanho);
    if (fTextos == nullptr) {
      fTextos = armazem.Reserva(troca.novoTamanho);
      fTextos[0] = 0;
      noLugar = true;
    }
    if (noLugar) {
      TextosAlterados(uint32_t{1} << k);
      if (!novo.Curto()) fTextosLongos = true;
      bloco_textos::FazTroca(fTextos, troca, novo);
      SetTextos(fTextos, troca.novoTamanho);
      return;
    }
  }
  DefineNoBlocoRefeito(*this, k, novo);
}

void TZuvoTitulo::TextosAlterados(uint32_t quais) {
  Altera();
  if ((quais >> static_cast<int>(TZuvoCampoTexto::LocalPagamento)) & 1u) fLocalProprio = true;
}

namespace {

// The calling thread's room for a new block, reached once a call: used after a call, a thread's
// variable would be looked up again.
[[gnu::noinline]] std::vector<unsigned char>& RascunhoDaThread() {
  thread_local std::vector<unsigned char> rascunho;
  return rascunho;
}

}  // namespace

void TZuvoTitulo::DefineTextos(const bloco_textos::Codificado* textos, uint32_t quais) {
  TextosAlterados(quais);
  const size_t atual = TamanhoTextos();
  // The new block is made aside first: it may take the old one's place.
  std::vector<unsigned char>& rascunho = RascunhoDaThread();
  fTextosLongos = !bloco_textos::MontaComCurtos(fTextos, !fTextosLongos, textos, quais, rascunho);
  const size_t tamanho = rascunho.size();
  TArmazemTitulos& armazem = TArmazemTitulos::De(this);
  if (fTextos != nullptr && armazem.Redimensiona(fTextos, atual, tamanho)) {
    if (tamanho > 0) std::memcpy(fTextos, rascunho.data(), tamanho);
    SetTextos(tamanho > 0 ? fTextos : nullptr, tamanho);
  } else {
    if (fTextos != nullptr) armazem.Descarta(atual);
    // Reserving may move the blocks of the list's titles; this one has none meanwhile.
    SetTextos(nullptr, 0);
    if (tamanho > 0) {
      unsigned char* destino = armazem.Reserva(tamanho);
      std::memcpy(destino, rascunho.data(), tamanho);
      SetTextos(destino, tamanho);
    }
  }
  // An odd long text does not keep its room in every later call.
  if (rascunho.capacity() > (size_t{1} << 16)) std::vector<unsigned char>().swap(rascunho);
}

std::u16string TZuvoTitulo::LocalPagamento() const {
  if (fLocalProprio) return Texto(TZuvoCampoTexto::LocalPagamento).str();
  return ZuvoBoleto()->Banco().LocalPagamento();
}

void TZuvoTitulo::SetLocalPagamento(std::u16string_view value) { DefineTexto(TZuvoCampoTexto::LocalPagamento, value); }

namespace {

// The digits of a nosso número, `digits`, zero-filled to the bank's size for the title's wallet, or
// refused where they are more than it. Made part of each caller: every title a host adds passes here.
[[gnu::always_inline]] inline std::u16string_view NossoNumeroNoTamanho(const TZuvoTitulo& titulo,
                                                                       std::u16string& digits) {
  TZuvoBoleto* boleto = titulo.ZuvoBoleto();
  // The wallet read where the title keeps it: every title a host adds asks the size.
  char16_t curta[16];
  std::u16string longa;
  const std::u16string_view carteira = titulo.Texto(TZuvoCampoTexto::Carteira).Unidades(curta, longa);
  int max = boleto->Banco().BancoClass().CalcularTamMaximoNossoNumero(carteira, digits, boleto->Cedente().Convenio());
  if (static_cast<int64_t>(digits.size()) > max)
    throw Exception(ZuvoStr(u"Tamanho Máximo do Nosso Número é: " + IntToStr(max)));
  // Zero-filled to the bank's size where it is.
  if (static_cast<size_t>(max) > digits.size()) digits.insert(0, static_cast<size_t>(max) - digits.size(), u'0');
  return digits;
}

// What the title holds for the nosso número `value`, made in `digits`, whose text it answers.
std::u16string_view NossoNumeroGuardadoEm(const TZuvoTitulo& titulo, std::u16string_view value,
                                          std::u16string& digits) {
  // Digits alone, as a return file and nearly every host give it, are copied as they stand.
  if (SoAlgarismos(value)) {
    // Copied over the room the string keeps from the last number, of the same length as a rule.
    digits.resize(value.size());
    value.copy(digits.data(), value.size());
  } else {
    // The digits kept where they are met, without a branch: the separators are dropped, and any
    // other character is noted in the same pass.
    digits.assign(value.size(), u'\0');
    size_t n = 0;
    bool outro = false;
    for (const char16_t c : value) {
      const bool digito = c >= u'0' && c <= u'9';
      digits[n] = c;
      n += static_cast<size_t>(digito);
      outro |= !digito && c != u'.' && c != u'/' && c != u'-' && c != u' ';
    }
    // Read from a bank's file, a letter among the digits is damage, not a character to drop; typed
    // by a host, only the separators of a printed number go: any other character left out would
    // leave another number ("1é3" is no 13).
    if (outro) {
      ConfereNossoNumeroRetorno(value);
      throw Exception(Format(u"Nosso Número \"%s\" inválido: o nosso número só tem dígitos", {value}));
    }
    digits.resize(n);
  }
  return NossoNumeroNoTamanho(titulo, digits);
}

}  // namespace

void TZuvoTitulo::SetNossoNumero(std::u16string_view value) {
  DefineTexto(TZuvoCampoTexto::NossoNumero, NossoNumeroGuardado(value));
}

void TZuvoTitulo::SetNossoNumeroLido(std::u16string& lido) {
  // Digits alone, as nearly every return file gives them, are what the title holds as they stand.
  if (SoAlgarismos(lido))
    DefineTexto(TZuvoCampoTexto::NossoNumero, NossoNumeroNoTamanho(*this, lido));
  else
    SetNossoNumero(lido);
}

namespace {

// The calling thread's string for the nosso número held last, reached once a call: passed on as
// the thread's variable itself, it would be looked up again at each use after a call.
[[gnu::noinline]] std::u16string& NossoNumeroDaThread() {
  thread_local std::u16string guardado;
  return guardado;
}

}  // namespace

std::u16string_view TZuvoTitulo::NossoNumeroGuardado(std::u16string_view value) const {
  // Made in a string that keeps its room from one title to the next: a number longer than a short
  // string's room would otherwise cost every title added or read a heap block. An odd long text
  // does not keep its room in every later call.
  std::u16string& guardado = NossoNumeroDaThread();
  if (guardado.capacity() > 64) std::u16string().swap(guardado);
  return NossoNumeroGuardadoEm(*this, value, guardado);
}

void TZuvoTitulo::SetCarteira(std::u16string_view value) {
  char16_t preenchida[20];
  const std::u16string_view guardada = CarteiraParaGuardar(value, preenchida);
  if (Texto(TZuvoCampoTexto::Carteira) == guardada) return;
  DefineTexto(TZuvoCampoTexto::Carteira, guardada);
}

std::u16string_view TZuvoTitulo::CarteiraParaGuardar(std::u16string_view value, char16_t (&preenchida)[20]) {
  // A number is held zero-filled to the bank's wallet size; one with more digits than that is held
  // as typed, for the wallet checks to refuse, never cut to another wallet ("11" is no "1"). A
  // layout whose wallets have no size (letters only) holds no number.
  const int tamanho = ZuvoBoleto()->Banco().TamanhoCarteira();
  // Zero-filled where it lies (a layout's wallets have a few digits): every title a host adds
  // gives its wallet.
  std::u16string_view guardada = value;
  // Digits alone, as a return file gives them, are not read as a number: that number, zero-filled
  // to the bank's size, is their last digits where those before them are zeros.
  bool lida = false;
  if (tamanho > 0 && value.size() >= static_cast<size_t>(tamanho) && value.size() <= 18) {
    const size_t excesso = value.size() - static_cast<size_t>(tamanho);
    bool digitos = true, zerosAntes = true, naoZero = false;
    for (size_t i = 0; i < value.size(); ++i) {
      const char16_t c = value[i];
      digitos &= c >= u'0' && c <= u'9';
      if (i < excesso)
        zerosAntes &= c == u'0';
      else
        naoZero |= c != u'0';
    }
    if (digitos && zerosAntes && naoZero) {
      guardada = value.substr(excesso);
      lida = true;
    }
  }
  int64_t n;
  if (!lida && TryStrToInt64(value, n) && n > 0) {
    if (tamanho <= 0) {
      guardada = {};
    } else if (QuantidadeDeDigitos(n) <= tamanho && tamanho <= static_cast<int>(std::size(preenchida))) {
      TRegistro::Digitos(preenchida, tamanho, static_cast<uint64_t>(n));
      guardada = std::u16string_view(preenchida, static_cast<size_t>(tamanho));
    }
  }
  // The form typed is kept apart only where the title holds another that the host did not type:
  // a number zero-filled to the bank's size ("2" held as "002"), or held blank by a layout whose
  // wallets are letters ("12" is no wallet of Caixa's SICOB, and its refusal quotes "12"). One that
  // only lost its leading zeros or blanks, as a bank's file gives it ("009" held as "09"), is quoted
  // as held, and a return's titles keep no room for it.
  if (guardada != value && (guardada.size() > value.size() || guardada.empty())) {
    if (!TemExtras() || Extras().CarteiraDigitada != value) EscreverExtras().CarteiraDigitada = value;
  } else if (TemExtras() && !Extras().CarteiraDigitada.empty()) {
    EscreverExtras().CarteiraDigitada.clear();
  }
  return guardada;
}

std::u16string TZuvoTitulo::CarteiraDigitada() const {
  return Extras().CarteiraDigitada.empty() ? Carteira() : Extras().CarteiraDigitada;
}

// --- Groups held apart ---------------------------------------------------------------------

const TZuvoEncargosDados& TZuvoTitulo::EncargosDoAnexo() const { return fAnexo->encargos.Ler(); }
bool TZuvoTitulo::AnexoTemEncargos() const { return fAnexo->encargos.Existe(); }
TZuvoEncargosDados& TZuvoTitulo::EscreverEncargos() { return Anexo().encargos.Escrever(); }

const TZuvoRetornoDados& TZuvoTitulo::RetornoDoAnexo() const { return fAnexo->retorno.Ler(); }
bool TZuvoTitulo::AnexoTemRetorno() const { return fAnexo->retorno.Existe(); }
TZuvoRetornoDados& TZuvoTitulo::EscreverRetorno() { return Anexo().retorno.Escrever(); }

const TZuvoExtrasDados& TZuvoTitulo::ExtrasDoAnexo() const { return fAnexo->extras.Ler(); }
bool TZuvoTitulo::AnexoTemExtras() const { return fAnexo->extras.Existe(); }
TZuvoExtrasDados& TZuvoTitulo::EscreverExtras() { return Anexo().extras.Escrever(); }

int TZuvoTituloLiquidacao::Banco() const { return Titulo().Retorno().BancoLiquidacao; }
void TZuvoTituloLiquidacao::SetBanco(int value) {
  TZuvoTitulo& t = Titulo();
  if (!t.TemRetorno() && value == TZuvoTitulo::RetornoPadrao().BancoLiquidacao) return;
  t.EscreverRetorno().BancoLiquidacao = value;
}
bool TZuvoTituloLiquidacao::Existe() const {
  const TZuvoTitulo& t = Titulo();
  return t.Retorno().BancoLiquidacao != 0 || !t.Texto(TZuvoCampoTexto::AgenciaLiquidacao).empty() ||
         !t.Texto(TZuvoCampoTexto::OrigemLiquidacao).empty() ||
         !t.Texto(TZuvoCampoTexto::FormaPagtoLiquidacao).empty();
}

namespace {
const TZuvoTituloAnexo::Raros::Listas& ListasPadrao() {
  return TZuvoGrupo<TZuvoTituloAnexo::Raros::Listas>::Padrao();
}
const TZuvoTituloAnexo::Motivos& MotivosPadrao() { return TZuvoGrupo<TZuvoTituloAnexo::Motivos>::Padrao(); }
}  // namespace

bool TZuvoTitulo::TemPartesRaras() const { return fAnexo != nullptr && fAnexo->raros.Existe(); }

TStringList& TZuvoTitulo::Mensagem() {
  Altera();
  return Anexo().mensagem.Escrever();
}
TStringList& TZuvoTitulo::Informativo() { return Anexo().raros.Escrever().listas.Escrever().Informativo; }
TStringList& TZuvoTitulo::Instrucoes() { return Anexo().raros.Escrever().listas.Escrever().Instrucoes; }
TStringList& TZuvoTitulo::Detalhamento() { return Anexo().raros.Escrever().listas.Escrever().Detalhamento; }
TStringList& TZuvoTitulo::MotivoRejeicaoComando() {
  Anexo();
  return AnexoComMotivos()->motivos.Escrever().MotivoRejeicaoComando;
}
TStringList& TZuvoTitulo::DescricaoMotivoRejeicaoComando() {
  Anexo();
  return AnexoComMotivos()->motivos.Escrever().DescricaoMotivoRejeicaoComando;
}

TZuvoTituloAnexo* TZuvoTitulo::AnexoComMotivos() const {
  if (fAnexo == nullptr || !fAnexo->motivosLidos) return fAnexo;
  // The lists are made aside: the block goes only once they hold every reason.
  const unsigned char* bloco = fAnexo->motivosLidos.get();
  TZuvoTituloAnexo::Motivos m;
  for (int i = 0; i + 1 < bloco[0]; i += 2) {
    m.MotivoRejeicaoComando.Add(bloco_textos::Ler(bloco, i).str());
    m.DescricaoMotivoRejeicaoComando.Add(bloco_textos::Ler(bloco, i + 1).str());
  }
  fAnexo->motivos.Escrever() = std::move(m);
  fAnexo->motivosLidos.reset();
  return fAnexo;
}

namespace {

// Where the blocks of one reason that titles share are kept: a file's details nearly all give the
// same first reason ("00" and its bank's description), and a block of their own would cost each
// title a heap block. The store lives as long as the library; once full, blocks are the titles'
// own again.
struct MotivosComuns {
  std::mutex trava;
  size_t usados = 0;
  alignas(16) unsigned char bytes[8192];
};
MotivosComuns gMotivosComuns;

bool MotivoComum(const unsigned char* bloco) {
  const auto p = reinterpret_cast<std::uintptr_t>(bloco);
  return p - reinterpret_cast<std::uintptr_t>(gMotivosComuns.bytes) < sizeof gMotivosComuns.bytes;
}

// The shared block of the one reason `codigo` with `descricao`; null where the store is full. Each
// thread remembers the last few it made: a block is made again only for a reason it forgot.
const unsigned char* BlocoMotivoComum(std::u16string_view codigo, std::u16string_view descricao) {
  struct Lembrado {
    std::u16string codigo, descricao;
    const unsigned char* bloco = nullptr;
  };
  thread_local std::array<Lembrado, 8> lembrados;
  size_t chave = descricao.size();
  for (const char16_t c : codigo) chave = chave * 31 + c;
  Lembrado& l = lembrados[chave % lembrados.size()];
  // Compared as bytes: the units' own comparison walks them one at a time.
  const auto igual = [](const std::u16string& lembrado, std::u16string_view texto) {
    return lembrado.size() == texto.size() && std::memcmp(lembrado.data(), texto.data(), 2 * texto.size()) == 0;
  };
  if (l.bloco != nullptr && igual(l.codigo, codigo) && igual(l.descricao, descricao)) return l.bloco;
  const bloco_textos::Codificado c(codigo), d(descricao);
  const size_t tamanho = 1 + c.Tamanho() + d.Tamanho();
  unsigned char* bloco;
  {
    const std::lock_guard trava(gMotivosComuns.trava);
    if (tamanho > sizeof gMotivosComuns.bytes - gMotivosComuns.usados) return nullptr;
    bloco = gMotivosComuns.bytes + gMotivosComuns.usados;
    gMotivosComuns.usados += tamanho;
    bloco[0] = 2;
    d.Escreve(c.Escreve(bloco + 1));
  }
  // A text too long to be worth remembering is not kept in the thread's memory for later calls.
  if (codigo.size() + descricao.size() > 256) return bloco;
  l.codigo.assign(codigo);
  l.descricao.assign(descricao);
  l.bloco = bloco;
  return bloco;
}

}  // namespace

void TZuvoTituloAnexo::LiberaMotivos::operator()(unsigned char* bloco) const noexcept {
  if (!MotivoComum(bloco)) delete[] bloco;
}

TZuvoTitulo::TMotivoComum TZuvoTitulo::MotivoComum(std::u16string_view codigo, std::u16string_view descricao) {
  TMotivoComum motivo;
  motivo.fBloco = BlocoMotivoComum(codigo, descricao);
  return motivo;
}

bool TZuvoTitulo::AcrescentaMotivo(const TMotivoComum& motivo) {
  if (motivo.fBloco == nullptr || (fAnexo != nullptr && (fAnexo->motivosLidos || fAnexo->motivos.Existe())))
    return false;
  Anexo().motivosLidos.reset(const_cast<unsigned char*>(motivo.fBloco));
  return true;
}

void TZuvoTitulo::AcrescentaMotivo(std::u16string_view codigo, std::u16string_view descricao) {
  TZuvoTituloAnexo& a = Anexo();
  const unsigned char* bloco = a.motivosLidos.get();
  // A block counts its texts in a byte; the lists, once made, take every later reason.
  if (a.motivos.Existe() || (bloco != nullptr && bloco[0] > 250)) {
    MotivoRejeicaoComando().Add(std::u16string(codigo));
    DescricaoMotivoRejeicaoComando().Add(std::u16string(descricao));
    return;
  }
  // A first reason is shared; a block of the title's own begins with a second one, a copy of the
  // shared block's bytes. Shared blocks are never written.
  if (bloco == nullptr && AcrescentaMotivo(MotivoComum(codigo, descricao))) return;
  const bloco_textos::Codificado c(codigo), d(descricao);
  const size_t atual = bloco_textos::Tamanho(bloco);
  // No block counts as its one count byte.
  const size_t inicio = std::max<size_t>(atual, 1);
  decltype(a.motivosLidos) novo(new unsigned char[inicio + c.Tamanho() + d.Tamanho()]);
  if (bloco != nullptr) std::memcpy(novo.get(), bloco, atual);
  else novo[0] = 0;
  d.Escreve(c.Escreve(novo.get() + inicio));
  novo[0] = static_cast<unsigned char>(novo[0] + 2);
  a.motivosLidos = std::move(novo);
}
const TStringList& TZuvoTitulo::Mensagem() const {
  return fAnexo != nullptr ? fAnexo->mensagem.Ler() : TZuvoGrupo<TStringList>::Padrao();
}
const TStringList& TZuvoTitulo::Informativo() const {
  return (fAnexo != nullptr ? fAnexo->raros.Ler().listas.Ler() : ListasPadrao()).Informativo;
}
const TStringList& TZuvoTitulo::Instrucoes() const {
  return (fAnexo != nullptr ? fAnexo->raros.Ler().listas.Ler() : ListasPadrao()).Instrucoes;
}
const TStringList& TZuvoTitulo::Detalhamento() const {
  return (fAnexo != nullptr ? fAnexo->raros.Ler().listas.Ler() : ListasPadrao()).Detalhamento;
}
const TStringList& TZuvoTitulo::MotivoRejeicaoComando() const {
  const TZuvoTituloAnexo* a = AnexoComMotivos();
  return (a != nullptr ? a->motivos.Ler() : MotivosPadrao()).MotivoRejeicaoComando;
}
const TStringList& TZuvoTitulo::DescricaoMotivoRejeicaoComando() const {
  const TZuvoTituloAnexo* a = AnexoComMotivos();
  return (a != nullptr ? a->motivos.Ler() : MotivosPadrao()).DescricaoMotivoRejeicaoComando;
}

TZuvoListadeNFes& TZuvoTitulo::ListaDadosNFe() { return Anexo().raros.Escrever().notas.Escrever(); }
const TZuvoListadeNFes& TZuvoTitulo::ListaDadosNFe() const {
  return fAnexo != nullptr ? fAnexo->raros.Ler().notas.Ler() : TZuvoGrupo<TZuvoListadeNFes>::Padrao();
}

void TZuvoTitulo::DescartaPartesVazias() {
  if (fAnexo == nullptr) return;
  TZuvoTituloAnexo& a = *fAnexo;
  if (a.mensagem.Existe() && a.mensagem.Ler().Count() == 0) a.mensagem.Limpar();
  if (a.motivos.Existe()) {
    const TZuvoTituloAnexo::Motivos& m = a.motivos.Ler();
    if (m.MotivoRejeicaoComando.Count() == 0 && m.DescricaoMotivoRejeicaoComando.Count() == 0) a.motivos.Limpar();
  }
  if (a.raros.Existe()) {
    TZuvoTituloAnexo::Raros& r = a.raros.Escrever();
    if (r.listas.Existe()) {
      const TZuvoTituloAnexo::Raros::Listas& l = r.listas.Ler();
      if (l.Informativo.Count() == 0 && l.Instrucoes.Count() == 0 && l.Detalhamento.Count() == 0) r.listas.Limpar();
    }
    if (r.avalista.Existe() && r.avalista.Ler().Vazio()) r.avalista.Limpar();
    if (r.notas.Existe() && r.notas.Ler().Count() == 0) r.notas.Limpar();
    if (r.mensagemSacado.Existe() && r.mensagemSacado.Ler().empty()) r.mensagemSacado.Limpar();
    if (r.Vazio()) a.raros.Limpar();
  }
  const bool algum = a.encargos.Existe() || a.retorno.Existe() || a.extras.Existe() || a.mensagem.Existe() ||
                     a.motivos.Existe() || a.motivosLidos || a.raros.Existe();
  if (!algum) LiberaAnexo();
}

TZuvoBoletoRetornoWS& TZuvoTitulo::RetornoWeb() { return Anexo().raros.Escrever().retornoWeb.Escrever(); }

void TZuvoTitulo::SetQrCode(const TZuvoBoletoPIXQRCode& value) { Anexo().raros.Escrever().qrCode.Escrever() = value; }

namespace {

// A bank's list of codes is one character a code: two of them together ("12") are no code, and a
// record's one column would take only the first.
bool UmCodigoDaLista(std::u16string_view lista, std::u16string_view valor) {
  return valor.size() == 1 && lista.find(valor.front()) != std::u16string_view::npos;
}

}  // namespace

void TZuvoTitulo::SetCodigoMora(const std::u16string& value) {
  if (value == CodigoMora()) return;
  if (!UmCodigoDaLista(ZuvoBoleto()->Banco().CodigosMoraAceitos(), value))
    throw Exception(ZuvoStr(u"Código de Mora/Juros informado não é permitido para este banco!"));
  Altera();
  EscreverExtras().CodigoMora = value;
}

void TZuvoTitulo::SetCodigoGeracao(const std::u16string& value) {
  if (value == CodigoGeracao()) return;
  if (!UmCodigoDaLista(ZuvoBoleto()->Banco().CodigosGeracaoAceitos(), value))
    throw Exception(ZuvoStr(u"Código de Geração Inválido!"));
  Altera();
  EscreverExtras().CodigoGeracao = value;
}

TZuvoCodigoMulta TZuvoTitulo::CodigoMulta() const {
  if (PercentualMulta() == 0) return TZuvoCodigoMulta::cmIsento;
  return MultaValorFixo() ? TZuvoCodigoMulta::cmValorFixo : TZuvoCodigoMulta::cmPercentual;
}

void TZuvoTitulo::SetCodigoMulta(TZuvoCodigoMulta value) {
  switch (value) {
    case TZuvoCodigoMulta::cmValorFixo: SetMultaValorFixo(true); break;
    case TZuvoCodigoMulta::cmPercentual: SetMultaValorFixo(false); break;
    case TZuvoCodigoMulta::cmIsento:
      if (PercentualMulta() != 0)
        throw Exception(Format(u"Código de multa cmIsento (sem multa) num título com multa de %s%s: para não cobrar "
                               u"a multa, zere PercentualMulta",
                               {MultaValorFixo() ? u"R$ " : u"", FloatToStr(PercentualMulta()) +
                                                                     (MultaValorFixo() ? u"" : u"%")}));
      break;
  }
}

void TZuvoTitulo::SetVencimento(const TDateTime& value) {
  if (value == fVencimento) return;
  Altera();
  fVencimento = value;
  AtualizaDadosProtesto();
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetDataProtesto(const TDateTime& value) {
  if (value == DataProtesto()) return;
  Altera();
  TZuvoEncargosDados& e = EscreverEncargos();
  e.DataProtesto = fTipoDiasProtesto == TZuvoTipoDiasIntrucao::diUteis ? IncWorkingDay(value, 0) : value;
  e.DiasDeProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetDiasDeProtesto(const int& value) {
  if (value == DiasDeProtesto()) return;
  Altera();
  TZuvoEncargosDados& e = EscreverEncargos();
  e.DiasDeProtesto = value;
  e.DataProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetTipoDiasProtesto(const TZuvoTipoDiasIntrucao& value) {
  if (value == fTipoDiasProtesto) return;
  Altera();
  fTipoDiasProtesto = value;
  if (DiasDeProtesto() > 0) EscreverEncargos().DataProtesto = 0;
  AtualizaDadosProtesto();
}

void TZuvoTitulo::SetDataNegativacao(const TDateTime& value) {
  if (value == DataNegativacao()) return;
  Altera();
  TZuvoEncargosDados& e = EscreverEncargos();
  e.DataNegativacao = fTipoDiasNegativacao == TZuvoTipoDiasIntrucao::diUteis ? IncWorkingDay(value, 0) : value;
  e.DiasDeNegativacao = 0;
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetDiasDeNegativacao(const int& value) {
  if (value == DiasDeNegativacao()) return;
  Altera();
  TZuvoEncargosDados& e = EscreverEncargos();
  e.DiasDeNegativacao = value;
  e.DataNegativacao = 0;
  AtualizaDadosNegativacao();
}

void TZuvoTitulo::SetTipoDiasNegativacao(const TZuvoTipoDiasIntrucao& value) {
  if (value == fTipoDiasNegativacao) return;
  Altera();
  fTipoDiasNegativacao = value;
  if (DiasDeNegativacao() > 0) EscreverEncargos().DataNegativacao = 0;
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
  // A title without a protest has nothing to keep in step.
  if (!TemEncargos()) return;
  TZuvoEncargosDados& e = EscreverEncargos();
  AtualizaDiasData(fVencimento, fTipoDiasProtesto, e.DataProtesto, e.DiasDeProtesto);
}

void TZuvoTitulo::AtualizaDadosNegativacao() {
  if (!TemEncargos()) return;
  TZuvoEncargosDados& e = EscreverEncargos();
  AtualizaDiasData(fVencimento, fTipoDiasNegativacao, e.DataNegativacao, e.DiasDeNegativacao);
}

void TZuvoTitulo::SetParcela(const int& value) {
  TZuvoBoletoFCClass* fc = ZuvoBoleto()->ZuvoBoletoFC();
  if (fc && fc->LayOut() == TZuvoBolLayOut::lCarne && TotalParcelas() < value)
    throw Exception(ZuvoStr(u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
  Altera();
  if (!TemEncargos() && value == 0) return;
  EscreverEncargos().Parcela = value;
}

void TZuvoTitulo::SetTotalParcelas(const int& value) {
  TZuvoBoletoFCClass* fc = ZuvoBoleto()->ZuvoBoletoFC();
  if (fc && fc->LayOut() == TZuvoBolLayOut::lCarne && value < Parcela())
    throw Exception(ZuvoStr(u"Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
  Altera();
  if (!TemEncargos() && value == 0) return;
  EscreverEncargos().TotalParcelas = value;
}

TZuvoDadosNFe& TZuvoTitulo::CriarNFeNaLista() {
  TZuvoListadeNFes& notas = ListaDadosNFe();
  int i = notas.Add(std::make_unique<TZuvoDadosNFe>());
  return notas[i];
}

std::u16string TZuvoTitulo::EmvImpressao() const {
  if (fAnexo == nullptr) return {};
  const TZuvoTituloAnexo::Raros& r = fAnexo->raros.Ler();
  std::u16string emv = r.qrCode.Ler().emv();
  return emv.empty() ? r.retornoWeb.Ler().DadosRet.emv() : emv;
}

TZuvoBoletoPIXQRCode& TZuvoTitulo::QrCode() {
  TZuvoTituloAnexo::Raros& r = Anexo().raros.Escrever();
  if (r.qrCode.Ler().emv().empty()) r.qrCode.Escrever() = r.retornoWeb.Ler().DadosRet;
  return r.qrCode.Escrever();
}

}  // namespace tavro

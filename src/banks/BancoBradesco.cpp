#include "banks/BancoBradesco.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "banks/MotivosFamiliaBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/textos_titulo.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;
using namespace std::string_view_literals;

namespace {



// --- Motive descriptions ------------------------------------------------------------------------

// The family's reason table (MotivosFamiliaBradesco) holds every other row.
constexpr MotivoTipo kMotivosProprios[] = {
    {toRetornoRegistroConfirmado, 76, u"76-Sacado eletronico DDA"},
};

// The PIX results of a registration, reported with letter codes.
constexpr CodigoTexto kMotivosPix[] = {
    {1, u"P1-Registrado com QR CODE PIX"},
    {2, u"P2-Registrado sem QR CODE PIX"},
    {3, u"P3-Chave Pix Inválida"},
    {4, u"P4-Chave Pix sem Cadastro no DICT"},
    {5, u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {6, u"P6-Identificador (TXID) em Duplicidade"},
    {7, u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {8, u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
};

// --- Record field helpers -----------------------------------------------------------------------

// Street with number, a blank and complement, as much of them as the field takes: every field it
// fills is 40 wide, and the units past them would only be cut off. In a value of its own, which a
// record field takes as it is, instead of a string grown for the complement.
struct Endereco40 {
  char16_t unidades[40];
  size_t tamanho = 0;
  void Acrescenta(std::u16string_view texto) {
    const size_t n = std::min(texto.size(), std::size(unidades) - tamanho);
    std::copy(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(n), unidades + tamanho);
    tamanho += n;
  }
  operator std::u16string_view() const { return {unidades, tamanho}; }
};

Endereco40 EnderecoSacado(const TZuvoTitulo& t) {
  TextosLidos texto(t);
  Endereco40 endereco;
  const std::u16string_view numero = texto(TZuvoCampoTexto::Numero);
  endereco.Acrescenta(TZuvoBancoClass::LogradouroQueCabe(texto(TZuvoCampoTexto::Logradouro), u" ", numero, 40));
  endereco.Acrescenta(u" ");
  endereco.Acrescenta(numero);
  endereco.Acrescenta(u" ");
  endereco.Acrescenta(texto(TZuvoCampoTexto::Complemento));
  return endereco;
}


// A code the host typed, upper-cased as the detail prints it, where it fits the field's `N` units;
// a longer one goes as typed, for the writer to refuse in the words the host typed it. A view of
// its own units: made for one field, never copied.
template <size_t N>
class CodigoMaiusculo {
 public:
  explicit CodigoMaiusculo(std::u16string_view codigo) : fTexto(codigo) {
    if (codigo.size() > N) return;
    for (size_t i = 0; i < codigo.size(); ++i) {
      fUnidades[i] = MaiusculaAscii(codigo[i]);
    }
    fTexto = {fUnidades, codigo.size()};
  }
  CodigoMaiusculo(const CodigoMaiusculo&) = delete;
  CodigoMaiusculo& operator=(const CodigoMaiusculo&) = delete;
  operator std::u16string_view() const { return fTexto; }

 private:
  char16_t fUnidades[N];
  std::u16string_view fTexto;
};

int64_t Dias(TDateTime de, TDateTime ate) {
  return static_cast<int64_t>(ate) - static_cast<int64_t>(de);
}

// `texto` (its units, or the code page's bytes of a title's text where it lies) as exactly `n`
// digits, copied to `destino`.
template <class Texto>
bool DigitosExatos(const Texto& texto, size_t n, char16_t* destino) {
  if (texto.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<char16_t>(texto[i]);
    if (c < u'0' || c > u'9') return false;
    destino[i] = c;
  }
  return true;
}

// The same for the code page's bytes where a title holds its text, as every barcode's nosso número
// is read: found digits eight bytes a word, the last word overlapping the one before it where the
// length is no multiple of eight, then widened at once. A text shorter than a word goes one by one.
bool DigitosExatos(std::string_view texto, size_t n, char16_t* destino) {
  if (n < 8) return DigitosExatos<std::string_view>(texto, n, destino);
  if (texto.size() != n) return false;
  for (size_t i = 0; i + 8 < n; i += 8)
    if (!detail::OitoDigitos(texto.data() + i)) return false;
  return detail::OitoDigitos(texto.data() + n - 8) &&
         detail::AlargaAscii(reinterpret_cast<const unsigned char*>(texto.data()), n, destino);
}

// Bradesco's free field, agency, wallet, nosso número, account and a zero, written into `campo`;
// false where the wallet and the nosso número are not 2 and 11 digits.
template <class Texto>
bool CampoLivreDigitos(std::u16string_view agenciaConta, const Texto& Carteira, const Texto& NossoNumero,
                       char16_t (&campo)[25]) {
  if (!DigitosExatos(Carteira, 2, campo + 4) || !DigitosExatos(NossoNumero, 11, campo + 6)) return false;
  std::copy_n(agenciaConta.data(), 4, campo);
  std::copy_n(agenciaConta.data() + 4, 7, campo + 17);
  campo[24] = u'0';
  return true;
}

using bradesco::CEPSacado;
using bradesco::Centesimos;

}  // namespace

namespace bradesco {

std::u16string DigitoModulo11P(const TZuvoCalcDigito& modulo) {
  if (modulo.ModuloFinal() == 1) return u"P";
  // Every formula of the calculator leaves a digit from 0 to 9.
  return std::u16string(1, static_cast<char16_t>(u'0' + modulo.DigitoFinal()));
}

std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view documento) {
  modulo.CalculoPadrao();
  modulo.SetMultiplicadorFinal(7);
  modulo.SetDocumento(documento);
  modulo.Calcular();
  return DigitoModulo11P(modulo);
}

std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view carteira, std::u16string_view nosso) {
  // Joined in units of its own, where every wallet and nosso número the bank takes fit.
  char16_t unidades[32];
  const size_t n = carteira.size() + nosso.size();
  if (n > std::size(unidades)) return DigitoNossoNumero(modulo, std::u16string(carteira) + std::u16string(nosso));
  std::copy(carteira.begin(), carteira.end(), unidades);
  std::copy(nosso.begin(), nosso.end(), unidades + carteira.size());
  return DigitoNossoNumero(modulo, std::u16string_view(unidades, n));
}

std::u16string_view AgenciaContaCampoLivre(const TZuvoCedente& Cedente) {
  // The same for every title of a beneficiary: kept for the beneficiary's content as it is (its
  // serial changes with any write, and no two contents share one), and asked again after a change.
  // Plain units, every one set from the start, which the thread's storage holds with nothing to
  // set up or tear down (nor a first use to mark); the kept answer is returned where it is found,
  // so that the storage is looked up once a call.
  thread_local struct {
    uint64_t serial = 0;
    char16_t texto[11] = {};
  } ultimo;
  auto& u = ultimo;
  if (u.serial == Cedente.Serial()) return {u.texto, std::size(u.texto)};
  TRegistro r = TRegistro::Parte(11, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 4, Cedente.Agencia(), u"Agência").NObrigatorio(5, 11, Cedente.Conta(), u"Conta");
  const std::u16string texto = std::move(r).Texto();
  std::copy_n(texto.data(), std::size(u.texto), u.texto);
  u.serial = Cedente.Serial();
  return {u.texto, std::size(u.texto)};
}

std::u16string CampoLivre(const TZuvoCedente& Cedente, std::u16string_view Carteira, std::u16string_view NossoNumero,
                          std::u16string_view Banco) {
  char16_t campo[25];
  // A wallet or nosso número of another size would shift every digit after it and print a
  // barcode that pays someone else, or nothing.
  if (!CampoLivreDigitos(AgenciaContaCampoLivre(Cedente), Carteira, NossoNumero, campo))
    throw Exception(Format(u"Carteira \"%s\" e Nosso Número \"%s\" inválidos para o código de barras do "
                           u"%s: devem ter 2 e 11 dígitos",
                           {Carteira, NossoNumero, Banco}));
  return std::u16string(campo, std::size(campo));
}

// Punctuation dropped, a lost leading zero put back; cutting a longer code would send the title
// elsewhere.
std::u16string CEPSacado(const TZuvoSacado& Sacado) {
  const DigitosCEP cep = CEPSacado(Sacado.CEP());
  return std::u16string(cep);
}

DigitosCEP CEPSacado(std::u16string_view cep) {
  // Typed as the post office prints it, as nearly every one is: its two groups side by side, where
  // both are digits alone; any other goes the general way.
  if (cep.size() == 9 && cep[5] == u'-') {
    DigitosCEP digitos;
    std::copy_n(cep.data(), 5, digitos.unidades);
    std::copy_n(cep.data() + 6, 3, digitos.unidades + 5);
    if (SoAlgarismos(digitos)) return digitos;
  }
  // The digits in one pass, then eight places with the digits at their right.
  char16_t lidos[8];
  size_t n = 0;
  for (const char16_t c : cep) {
    if (c < u'0' || c > u'9') continue;
    if (n == std::size(lidos)) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {cep}));
    lidos[n++] = c;
  }
  DigitosCEP digitos;
  std::fill(std::begin(digitos.unidades), std::end(digitos.unidades) - n, u'0');
  std::copy(lidos, lidos + n, std::end(digitos.unidades) - n);
  return digitos;
}

bool TemAvalista(const TZuvoTitulo& ZuvoTitulo) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  // Nearly every title has none: a guarantor never written holds no text to look at.
  if (a.Vazio()) return false;
  return !TrimView(a.NomeAvalista()).empty() || !TrimView(a.CNPJCPF()).empty();
}

void SacadorAvalista400(TRegistro& r, const TZuvoTitulo& ZuvoTitulo) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  r.DocumentoSeHouver(335, 349, a.CNPJCPF(), u"CNPJ/CPF do sacador avalista").Brancos(350, 351).A(352, 394, a.NomeAvalista());
}

std::u16string RegistroAvalista400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                   const std::function<void(TRegistro&)>& final) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  if (a.Vazio()) return {};
  if (TrimView(a.Logradouro()).empty() && TrimView(a.Numero()).empty() && TrimView(a.CEP()).empty() &&
      TrimView(a.Cidade()).empty() && TrimView(a.UF()).empty())
    return {};
  TRegistro r(400);
  r.L(1, 1, u"7")
      .A(2, 46, TZuvoBancoClass::LogradouroComNumero(a.Logradouro(), u" ", a.Numero(), 45))
      .NDigitos(47, 54, a.CEP(), u"CEP do sacador avalista")
      .A(55, 74, a.Cidade())
      .A(75, 76, a.UF())
      .Brancos(77, 366);
  final(r);
  r.N(395, 400, Sequencia, u"Sequência do registro");
  return UpperCase(std::move(r).Texto());
}

std::u16string DiasProtesto(TZuvoTitulo& ZuvoTitulo) {
  const int64_t dias = static_cast<int64_t>(ZuvoTitulo.DataProtesto()) - static_cast<int64_t>(ZuvoTitulo.Vencimento());
  if (dias < 0 || dias > 99)
    throw Exception(Format(u"Prazo de protesto de %s dias inválido: deve ser de até 99 dias", {IntToStr(dias)}));
  return IntToStrZero(dias, 2);
}

std::u16string InstrucoesProtesto400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const int protesto = DiasProtestoRemessa(t);
  const int baixa = DiasBaixaRemessa(t);
  ExigeProtestoOuBaixa(t, Banco.Nome(), u"posições 157 a 160"sv);
  // "Indicar o número de dias a protestar (mínimo 5 dias)"; the manual counts no business days.
  ExigePrazoAceito(u"Protesto"sv, t.TipoDiasProtesto(), protesto,
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos && protesto >= 5 && protesto <= 99,
                   Banco.Nome(), u"protesto de 5 a 99 dias corridos"sv);
  if (baixa > 0 && Trim(t.Instrucao2()).find_first_not_of(u'0') == std::u16string::npos) {
    if (baixa > 99)
      throw Exception(Format(u"Baixa em %d dias após o vencimento: a instrução comporta no máximo 99 dias", {baixa}));
    // "Decurso de prazo", with its days.
    return u"18" + IntToStrZero(baixa, 2);
  }
  return Banco.TZuvoBancoClass::InstrucoesProtesto(t);
}

std::u16string RegistroMensagens400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                    const std::function<void(TRegistro&)>& final, int Primeira, bool Sempre) {
  const TStringList& m = ZuvoTitulo.Mensagem();
  if (m.Count() <= Primeira && !Sempre) return {};
  auto linha = [&m, Primeira](int i) { return i + Primeira < m.Count() ? m[i + Primeira] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 1, u"2").A(2, 81, linha(0)).A(82, 161, linha(1)).A(162, 241, linha(2)).A(242, 321, linha(3));
  final(r);
  r.N(395, 400, Sequencia, u"Sequência do registro");
  return std::move(r).Texto();
}

}  // namespace bradesco

TZuvoBancoBradesco::TZuvoBancoBradesco(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 2;
  fpNome = u"BRADESCO";
  fpNumero = 237;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = u"06250";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"MX";
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBradesco::ConverterDigitoModuloFinal() {
  // Bradesco writes the letter P where modulo 11 leaves remainder 1.
  return bradesco::DigitoModulo11P(*fpModulo);
}

std::u16string TZuvoBancoBradesco::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Read where the title holds them, as the code page's bytes: every boleto and every title's data
  // asks this. A text kept in other units has no bytes there, and goes the shared way.
  const TTextoCompacto carteira = ZuvoTitulo.Texto(TZuvoCampoTexto::Carteira);
  const TTextoCompacto nosso = ZuvoTitulo.Texto(TZuvoCampoTexto::NossoNumero);
  char16_t campo[25];
  if (CampoLivreDigitos(bradesco::AgenciaContaCampoLivre(Cedente()), carteira.Bytes(), nosso.Bytes(), campo)) {
    // In a block the base has kept: it gives the field back once the barcode holds it.
    std::u16string texto = TextoParaMontar();
    texto.assign(campo, std::size(campo));
    return texto;
  }
  // Refused in the shared field's words.
  return bradesco::CampoLivre(Cedente(), carteira.str(), nosso.str());
}

void TZuvoBancoBradesco::ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                                      TZuvoTitulo& ZuvoTitulo) {
  TextosLidos texto(ZuvoTitulo);
  std::u16string zeros;
  ANossoNumero = NossoNumeroDoRegistro(ZuvoTitulo, texto, texto(TZuvoCampoTexto::Carteira), ADigVerificador, zeros);
}

std::u16string_view TZuvoBancoBradesco::NossoNumeroDoRegistro(TZuvoTitulo& ZuvoTitulo, TextosLidos& texto,
                                                              std::u16string_view carteira, std::u16string& digito,
                                                              std::u16string& zeros) {
  const std::u16string_view nosso = texto(TZuvoCampoTexto::NossoNumero);
  // The bank numbers its titles unless the title already carries a number of its own; a number of
  // zeros alone is none. Looked at only where the bank numbers them.
  const auto semNumero = [&] {
    return nosso.empty() || (static_cast<int64_t>(nosso.size()) == ZuvoBanco()->TamanhoMaximoNossoNum() &&
                             nosso.find_first_not_of(u'0') == std::u16string::npos);
  };
  // The digit is given once, its string made where it is known.
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite && semNumero()) {
    digito.assign(1, u'0');
    zeros = PadLeft(u"", CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), std::u16string(nosso), {}), u'0');
    return zeros;
  }
  // The digit CalcularDigitoVerificador gives (no layout of the family states another), over the
  // texts already read instead of the title's read again and joined in a string.
  if (nosso.empty())
    digito.assign(1, u'0');
  else
    digito = bradesco::DigitoNossoNumero(*fpModulo, carteira, nosso);
  return nosso;
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::GerarLinhaRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  TextosLidos texto(t);
  const std::u16string_view carteira = texto(TZuvoCampoTexto::Carteira);
  std::u16string digito, zeros;
  const std::u16string_view nossoNumero = NossoNumeroDoRegistro(t, texto, carteira, digito, zeros);
  // The bank takes interest as an amount a day and the discount as an amount up to a date: a rate
  // or a percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  static const TDateTime k2000 = EncodeDate(2000, 1, 1);
  const TDateTime descontoOuVencimento = DataDescontoOuVencimento(t);
  const TDateTime dataDesconto = descontoOuVencimento >= k2000 ? descontoOuVencimento : 0;
  // The bank reads 335-394 as the guarantor or as the first message line, never both: with a
  // guarantor the lines go to the message record, from the first on.
  const bool avalista = bradesco::TemAvalista(t);
  // Read through the const title: asking the list to write would make it, and mark the title changed.
  const TStringList& linhas = std::as_const(t).Mensagem();
  const std::u16string_view mensagem = avalista || linhas.Count() == 0 ? std::u16string_view() : linhas[0];

  // Upper-cased field by field, where a text the host typed is written (the codes made of one are
  // digits, or refused): the rest of the line is digits and blanks, which one pass over the whole
  // line would only read.
  TRegistro r(400);
  r.L(1, 1, u"1"sv)
      .Zeros(2, 20)
      .L(21, 21, u"0"sv)
      .NCodigo(22, 24, carteira, u"Carteira"sv)
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência"sv)
      .NAgenciaConta(30, 36, c.Conta(), u"Conta"sv)
      .CodigoObrigatorio(37, 37, CodigoMaiusculo<1>(TrimView(c.ContaDigito())), u"Dígito da conta"sv)
      .U(38, 62, texto(TZuvoCampoTexto::SeuNumero))
      .L(63, 65, u"000"sv)
      .L(66, 66, t.PercentualMulta() > 0 ? u"2"sv : u"0"sv)
      .N(67, 70, MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome), u"Percentual de multa"sv)
      .NDigitos(71, 81, nossoNumero, u"Nosso Número"sv)
      .A(82, 82, digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia de antecipação"sv)
      .A(93, 93, DefineTipoBoleto(t))
      .Brancos(94, 94)
      .Brancos(95, 104)
      .Brancos(105, 105)
      .L(106, 106, u"2"sv)
      .Brancos(107, 108)
      .N(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, CodigoMaiusculo<10>(TrimRightView(texto(TZuvoCampoTexto::NumeroDocumento))), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy"sv)
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento"sv)
      .Zeros(140, 147)
      .U(148, 149, DefineEspecieDoc(t))
      .L(150, 150, u"N"sv)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy"sv)
      .A(157, 160, InstrucoesProtesto(t))
      .N(161, 173, juros.digitos, u"Valor de juros de mora"sv)
      .Data(174, 179, dataDesconto, u"ddmmyy"sv)
      .N(180, 192, desconto.digitos, u"Valor do desconto"sv)
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF"sv)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento"sv)
      .N(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, texto(TZuvoCampoTexto::CNPJCPF), u"CNPJ/CPF do sacado"sv)
      .U(235, 274, texto(TZuvoCampoTexto::NomeSacado))
      .U(275, 314, EnderecoSacado(t))
      .U(315, 326, s.Mensagem())
      .N(327, 334, CEPSacado(texto(TZuvoCampoTexto::CEP)));
  if (avalista)
    bradesco::SacadorAvalista400(r, t);
  else
    r.U(335, 394, mensagem);
  r.N(395, 400, aRemessa.Count() + 1);
  // The guarantor's fields are written as typed, by the writer its other records share: that line
  // is upper-cased whole.
  return avalista ? UpperCase(std::move(r).Texto()) : std::move(r).Texto();
}

std::u16string TZuvoBancoBradesco::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  // "Cancelamento da Instrução Automática de Protesto/Negativação": code 31 with 9999.
  if (ZuvoTitulo.OcorrenciaOriginal().Tipo() == toRemessaNaoProtestar) return u"9999";
  std::u16string instrucoes = bradesco::InstrucoesProtesto400(*this, ZuvoTitulo);
  if (instrucoes != u"9999") return instrucoes;
  // The base's answer to every other code 31: the manual sends an "Alteração de outros dados"
  // "com as mesmas informações enviadas no registro do título", so a change of the guarantor, say,
  // never cancels the protest the registration asked for.
  return TRegistro(4, 157)
      .NCodigo(157, 158, ZuvoTitulo.Instrucao1(), u"Instrução 1")
      .NCodigo(159, 160, ZuvoTitulo.Instrucao2(), u"Instrução 2")
      .Texto();
}

std::u16string TZuvoBancoBradesco::DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = PrimeiroDiaAposVencimento(DataJurosRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMoraJuros(ZuvoTitulo, AFormat);
}

std::u16string TZuvoBancoBradesco::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  // G074 "Na ausência, será considerada a data de vencimento": the day after it is written.
  const TDateTime data = PrimeiroDiaAposVencimento(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMulta(ZuvoTitulo, AFormat);
}

std::u16string TZuvoBancoBradesco::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  TZuvoTitulo& t = ZuvoTitulo;
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto3 = DescontoRemessa(t, 3, {tdValorFixoAteDataInformada}, 2, fpNome);
  // The record also carries the second and third discounts: a title with them has it, messages
  // or not.
  const bool descontos = desconto2.digitos > 0 || desconto3.digitos > 0;
  // The detail carries the first line unless the guarantor takes its field; the record has room
  // for four more, so with a guarantor a fifth is printed only, as every line a record cannot carry.
  const bool avalista = bradesco::TemAvalista(t);
  const int primeira = avalista ? 0 : 1;
  if (std::as_const(t).Mensagem().Count() <= primeira && !descontos) return {};
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  return bradesco::RegistroMensagens400(t, nRegistro + 1, [&](TRegistro& r) {
    r.Data(322, 327, desconto2.data, u"ddmmyy")
        .N(328, 340, desconto2.digitos, u"Valor do segundo desconto")
        .Data(341, 346, desconto3.data, u"ddmmyy")
        .N(347, 359, desconto3.digitos, u"Valor do terceiro desconto")
        .Brancos(360, 366);
    IdentificacaoTitulo400(r, t, nossoNumero, digito);
  }, primeira, descontos);
}

void TZuvoBancoBradesco::IdentificacaoTitulo400(TRegistro& r, const TZuvoTitulo& t, const std::u16string& nossoNumero,
                                                const std::u16string& digito) {
  const TZuvoCedente& c = Cedente();
  r.NCodigo(367, 369, t.Carteira(), u"Carteira")
      .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
      .NAgenciaConta(375, 381, c.Conta(), u"Conta")
      .CodigoObrigatorio(382, 382, c.ContaDigito(), u"Dígito da conta")
      .NDigitos(383, 393, nossoNumero, u"Nosso Número")
      .A(394, 394, digito);
}

void TZuvoBancoBradesco::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  aRemessa.Add(GerarLinhaRegistroTransacao400(ZuvoTitulo, aRemessa));
  std::u16string mensagens = MontaInstrucoesCNAB400(ZuvoTitulo, aRemessa.Count());
  if (!mensagens.empty()) aRemessa.Add(UpperCase(std::move(mensagens)));
  // The nosso número again only for a guarantor's record, which repeats it.
  const std::u16string avalista = bradesco::RegistroAvalista400(ZuvoTitulo, aRemessa.Count() + 1, [&](TRegistro& r) {
    std::u16string nossoNumero, digito;
    ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);
    IdentificacaoTitulo400(r, ZuvoTitulo, nossoNumero, digito);
  });
  if (!avalista.empty()) aRemessa.Add(avalista);
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  // Interest as an amount a day or a monthly rate (C018); another kind as the one of them it comes
  // to exactly. A code of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = CodigoJurosFebraban(t, juros);
  // C021: the three discounts in one unit, "ao se optar por valor, os três descontos devem ser
  // expressos em valores"; each goes with the code of its kind.
  const auto [desconto1, desconto2, desconto3] = DescontosFebraban(t, 2, fpNome);
  const TStringList& mensagens = std::as_const(t).Mensagem();
  auto mensagem = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };
  const bool segmentoR = desconto2.tipo != tdNaoConcederDesconto || desconto3.tipo != tdNaoConcederDesconto ||
                         t.PercentualMulta() > 0 || !Trim(mensagem(0) + mensagem(1)).empty();
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string responsavel = DefineResponsEmissao();
  const bool protesto = t.DataProtesto() > 0 && t.DiasDeProtesto() > 0;
  const bool baixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
  const std::u16string cep = CEPSacado(s);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);

  // Every segment opens the same way; the counter numbers them across the whole batch.
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero).L(4, 7, u"0001").L(8, 8, u"3").N(9, 13, ++fpQtdRegsLote).L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15).N(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .CodigoObrigatorio(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .NCodigo(38, 40, t.Carteira(), u"Carteira")
      .Zeros(41, 45)
      .NDigitos(46, 56, t.NossoNumero(), u"Nosso Número")
      .N(57, 57, CalcularDigitoVerificador(t))
      .N(58, 58, DefineCaracTitulo(t))
      .L(59, 59, u"1")
      .L(60, 60, u"1")
      .N(61, 61, responsavel)
      .N(62, 62, responsavel)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .L(106, 106, u"0")
      .A(107, 108, DefineEspecieDoc(t))
      .A(109, 109, DefineAceite(t))
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .N(118, 118, codigoJuros)
      .N(119, 126, DefineDataMoraJuros(t, u"ddmmyyyy"))
      .N(127, 141, t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Valor de juros de mora")
      .N(142, 142, CodigoDescontoFebraban(desconto1))
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .Codigo(196, 220, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .N(221, 221, protesto ? DefineTipoDiasProtesto(t) : u"3")
      .N(222, 223, protesto ? t.DiasDeProtesto() : 0)
      .L(224, 224, baixa ? u"1" : u"2")
      .N(225, 227, baixa ? Dias(t.Vencimento(), t.DataBaixa()) : 0)
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, EnderecoSacado(t))
      .A(114, 128, s.Bairro())
      .N(129, 133, Copy(cep, 1, 5))
      .A(134, 136, Copy(cep, 6, 3))
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, Trim(avalista.CNPJCPF()).empty() ? u"0" : avalista.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 232)
      .Brancos(233, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto();
  if (!segmentoR) return texto;

  TRegistro r = segmento(u'R');
  DescontosEMultaSegmentoR(r, t, desconto2, desconto3, multa);
  r.Brancos(90, 99)
      // C037: Mensagem 3 and 4, printed in the boleto's instructions.
      .A(100, 139, mensagem(0))
      .A(140, 179, mensagem(1))
      .Brancos(180, 199)
      .Zeros(200, 207)
      .Zeros(208, 210)
      .Zeros(211, 215)
      .Brancos(216, 216)
      .Zeros(217, 228)
      .Brancos(229, 229)
      .Brancos(230, 230)
      .L(231, 231, u"3")
      .Brancos(232, 240);
  return texto + u"\r\n" + r.Texto();
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoBradesco::LerRetorno400Transacao4(TZuvoTitulo& ZuvoTitulo, const std::u16string& ALinha) {
  TZuvoBancoClass::LerRetorno400Transacao4(ZuvoTitulo, ALinha);
  // The bank's layout of this record puts the QR code's URL and the transaction id one after the
  // other (as a real return file of the bank confirms). Blanks that fill a field are no part of it.
  const std::u16string url = Trim(LerCampo(ALinha, 29, 105));
  const std::u16string txId = Trim(LerCampo(ALinha, 106, 140));
  // A title without PIX charge: the record carries no PIX data, and the title keeps none.
  if (url.empty() || txId.empty()) return;
  ZuvoTitulo.QrCode().PIXQRCodeDinamico(url, txId, ZuvoTitulo);
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBradesco::CodOcorrenciaToTipo(int CodOcorrencia) {
  return ocorrenciasbradesco::Tipo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, CodOcorrencia);
}

std::u16string TZuvoBancoBradesco::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Codigo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, TipoOcorrencia);
}

std::u16string TZuvoBancoBradesco::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, TipoOcorrencia);
}

std::u16string TZuvoBancoBradesco::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                    const std::u16string& CodMotivo) {
  if (TipoOcorrencia == toRetornoRegistroConfirmado && CodMotivo.size() == 2 && CodMotivo[0] == u'P') {
    if (const char16_t* texto = Texto(kMotivosPix, StrToIntDef(CodMotivo.substr(1), 0))) return ZuvoStr(texto);
  }
  const int codigo = StrToIntDef(CodMotivo, 999);
  if (const char16_t* texto = Texto(kMotivosProprios, TipoOcorrencia, codigo)) return ZuvoStr(texto);
  if (const char16_t* texto = Texto(MotivosFamiliaBradesco(), TipoOcorrencia, codigo)) return ZuvoStr(texto);
  return CodMotivo + ZuvoStr(u" - Outros Motivos");
}

namespace {

// The CNAB 400 "Espécie de Título" whole, with the abbreviations of the manual's note on the kind
// of document (CC for 31, Cartão de Crédito, which it names apart).
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"},  {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"},  {u"REC", u"05"}, {u"LC", u"10"},
    {u"ND", u"11"},  {u"DS", u"12"}, {u"CC", u"31"}, {u"BDP", u"32"}, {u"OU", u"99"},
};

// C015 as the CNAB 240 manual keeps it: FEBRABAN's 01 to 30 and 99, with FEBRABAN's abbreviations
// where the manual gives none.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"WR", u"26"},  {u"DAE", u"27"}, {u"DAM", u"28"}, {u"DAU", u"29"}, {u"EC", u"30"},
    {u"OU", u"99"},
};

}  // namespace

TZuvoEspeciesDoc TZuvoBancoBradesco::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoInstrucoesRemessa TZuvoBancoBradesco::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  return ocorrenciasbradesco::InstrucoesRemessa(familia == TZuvoLayoutRemessa::c240, true);
}

void TZuvoBancoBradesco::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  if (familia != TZuvoLayoutRemessa::c400 || ZuvoTitulo.OcorrenciaOriginal().Tipo() != toRemessaNaoProtestar) return;
  const char16_t* dado = DiasProtestoRemessa(ZuvoTitulo) > 0 ? u"a data de protesto (pDataProtesto)"
                         : DiasBaixaRemessa(ZuvoTitulo) > 0  ? u"a data de baixa (DataBaixa)"
                                                             : nullptr;
  if (dado == nullptr) return;
  throw Exception(Format(u"A instrução toRemessaNaoProtestar cancela no %s a instrução automática de protesto (9999 "
                         u"nas posições 157 a 160 do registro 1), e o título leva %s, que o registro não carrega",
                         {fpNome, std::u16string(dado)}));
}

}  // namespace tavro

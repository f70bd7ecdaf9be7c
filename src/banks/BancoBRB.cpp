#include "banks/BancoBRB.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/cedente.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/calcdigito.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

constexpr CodigoTipo kRetorno[] = {
    {0, toRetornoBaixadoPorDevolucao},
    {2, toRetornoRegistroConfirmado},
    {5, toRetornoLiquidadoSemRegistro},
    {6, toRetornoLiquidado},
    {9, toRetornoLiquidado},
};

// Descriptions of the codes above, so that every occurrence the bank sends reaches the host with
// its code and what it means: no manual of the bank is kept, and its table names kinds alone. Code
// 09 is a settlement too; the kind answers 06, its first code.
constexpr CodigoTexto kDescricao[] = {
    {0, u"00-Baixado por Devolução"},
    {2, u"02-Entrada Confirmada"},
    {5, u"05-Liquidação sem Registro"},
    {6, u"06-Liquidação"},
    {9, u"09-Liquidação"},
};

// No BRB manual is kept: the Part's kinds, 39 the one it writes for every other.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"21"}, {u"NP", u"22"}, {u"RC", u"25"}, {u"DP", u"31"}, {u"OU", u"39"},
};

// The Part's detail has no movement field: each one registers its title, and no record of the
// bank's format carries another instruction.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, u"01"}};

// --- Number rules -------------------------------------------------------------------------------

int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
  return n;
}

int ValorDigito(char16_t c) {
  if (c < u'0' || c > u'9') throw Exception(Format(u"'%s' is not a valid integer value", {std::u16string(1, c)}));
  return c - u'0';
}

// The account digit as the key and the records carry it: one digit.
std::u16string DigitoConta(const TZuvoCedente& c) { return NumeroObrigatorio(c.ContaDigito(), 1, u"Dígito da conta"); }

// The barcode's general digit: weights 2 up to `base`, cycling from the rightmost digit; 1 for
// the remainders 0, 1 and 10.
std::u16string Modulo11(const std::u16string& digitos, int base) {
  int soma = 0, peso = 2;
  for (size_t i = digitos.size(); i-- > 0;) {
    soma += ValorDigito(digitos[i]) * peso;
    peso = peso == base ? 2 : peso + 1;
  }
  const int r = soma % 11;
  return IntToStr(r == 0 || r == 1 || r == 10 ? 1 : 11 - r);
}

// Writing the same title twice must give the same record: every code is worked out from the
// title's data, never from what an earlier remittance left in it.
struct Instrucoes {
  std::u16string tipoJuros = u"00";
  std::u16string instrucao1 = u"00";
  int64_t prazo1 = 0;
  std::u16string instrucao2 = u"00";
  int64_t prazo2 = 0;
};

Instrucoes MontarInstrucoes(const TZuvoTitulo& t) {
  Instrucoes i;
  if (t.ValorMoraJuros() > Currency()) {
    i.tipoJuros = u"50";
    i.instrucao1 = u"01";
  }
  if (t.PercentualMulta() > 0) i.instrucao2 = u"03";

  if (t.DataLimitePagto() > 0) {
    const std::u16string codigo = DateOf(t.DataLimitePagto()) != DateOf(t.Vencimento()) ? u"94" : u"13";
    const int64_t prazo = DaysBetween(t.DataLimitePagto(), t.Vencimento());
    if (i.instrucao1 == u"00") {
      i.instrucao1 = codigo;
      i.prazo1 = prazo;
    } else if (i.instrucao2 == u"00") {
      i.instrucao2 = codigo;
      i.prazo2 = prazo;
    }
  }

  // The protest's term as the title counts it, none where the host asked for no protest.
  if (const int64_t prazo = DiasProtestoRemessa(t); prazo > 0) {
    if (i.instrucao1 != u"00") {
      i.instrucao2 = i.instrucao1;
      i.prazo2 = i.prazo1;
    }
    i.instrucao1 = u"09";
    i.prazo1 = prazo;
  }
  return i;
}

std::u16string TipoSacado(TZuvoPessoa pessoa) {
  switch (pessoa) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    default: return u"9";
  }
}

// The payer's document as the bank wants it: its digits, or a valid alphanumeric CNPJ's characters,
// left-aligned. Other letters and more digits than a CNPJ has are refused, since either would
// name someone else.
std::u16string DocumentoSacado(const std::u16string& documento) {
  if (CNPJAlfanumericoValido(documento)) return CNPJAlfanumerico(documento);
  if (std::any_of(documento.begin(), documento.end(), CharIsAlpha))
    throw Exception(Format(u"CNPJ/CPF do sacado \"%s\" tem letras e não pode ser gravado na remessa do BRB",
                           {documento}));
  const std::u16string digitos = OnlyNumber(documento);
  if (digitos.size() > 14)
    throw Exception(Format(u"CNPJ/CPF do sacado \"%s\" inválido: tem mais de 14 dígitos", {documento}));
  return digitos;
}

// The bank takes the postal code zero-filled on the right; one of more than eight digits is
// refused rather than cut.
std::u16string CEPSacado(const std::u16string& cep) {
  const std::u16string digitos = OnlyNumber(cep);
  if (digitos.size() > 8) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {cep}));
  return PadRight(digitos, 8, u'0');
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoBRB::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoBRB::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kSoRegistro; }

TZuvoBancoBRB::TZuvoBancoBRB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 70;
  fpDigito = 1;
  fpNome = u"BRB";
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoAgencia = 3;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 3;
  fpLayoutVersaoArquivo = 75;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBRB::MontarChaveASBACE(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string modalidade = Trim(c.Modalidade());
  if (modalidade.empty()) throw Exception(ZuvoStr(u"Campo Modalidade não informado, impossivel continuar."));

  const int64_t nossoNumero = InteiroEstrito(ZuvoTitulo.NossoNumero());
  if (nossoNumero < INT32_MIN || nossoNumero > INT32_MAX)
    throw Exception(Format(u"'%s' is not a valid integer value", {ZuvoTitulo.NossoNumero()}));
  // The key has room for six digits; a longer number would lose its last digits and give two
  // titles the same barcode.
  if (nossoNumero < 0 || nossoNumero > 999999)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para o BRB: a chave do código de barras tem 6 dígitos",
                           {ZuvoTitulo.NossoNumero()}));

  TRegistro cedente = TRegistro::Parte(11, TRegistro::kCodigoDeBarras);
  cedente.NObrigatorio(1, 3, c.Agencia(), u"Agência")
      .NObrigatorio(4, 9, c.Conta(), u"Conta")
      .NObrigatorio(10, 10, c.ContaDigito(), u"Dígito da conta")
      .NObrigatorio(11, 11, modalidade, u"Modalidade");
  const std::u16string chave =
      u"000" + std::move(cedente).Texto() + IntToStrZero(nossoNumero, 6) + IntToStrZero(fpNumero, 3);
  return chave + CalculaDigitosChaveASBACE(chave);
}

std::u16string TZuvoBancoBRB::CalculaDigitosChaveASBACE(const std::u16string& ChaveASBACESemDigito) {
  return asbace::CalcularDigitos(ChaveASBACESemDigito);
}

std::u16string TZuvoBancoBRB::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string campo1 = IntToStrZero(fpNumero, 3) + u"9";
  const std::u16string fator = CalcularFatorVencimento(ZuvoTitulo.Vencimento());
  const std::u16string valor = FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento());
  const std::u16string chave = MontarChaveASBACE(ZuvoTitulo);
  const std::u16string digito = Modulo11(campo1 + fator + valor + chave, 9);
  return campo1 + digito + fator + valor + chave;
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBRB::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return MontarChaveASBACE(ZuvoTitulo).substr(13);
}

std::u16string TZuvoBancoBRB::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  const std::u16string conta = NumeroImpresso(c.Conta(), u"Conta", 6);
  return u"000-" + NumeroImpresso(c.Agencia(), u"Agência", 3) + u"." +
         ComDigito(FormatFloat(u"000,000", static_cast<double>(InteiroEstrito(conta))), c.ContaDigito());
}

// --- Remittance ---------------------------------------------------------------------------------

void TZuvoBancoBRB::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  const TDateTime agora = Now();
  // The bank's header is 39 characters long, not 400.
  TRegistro r(39);
  r.L(1, 6, u"DCB001")
      .N(7, 9, fpLayoutVersaoArquivo, u"Versão do leiaute")
      .NAgenciaConta(10, 12, c.Agencia(), u"Agência")
      .NAgenciaConta(13, 18, c.Conta(), u"Conta")
      .N(19, 19, DigitoConta(c))
      .Data(20, 27, agora, u"yyyymmdd")
      .Hora(28, 33, agora, u"hhmmss")
      .N(34, 39, int64_t{ZuvoBoleto().ListadeBoletos().Count()} + 1, u"Quantidade de registros");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoBRB::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  // An empty or unreadable modality counts as modality 1 and so asks for the key, which
  // refuses the empty one.
  const int64_t modalidade = StrToInt64Def(Trim(c.Modalidade()), 1);
  const std::u16string nossoNumero =
      modalidade == 1 || modalidade == 2 ? MontarCampoNossoNumero(t) : std::u16string(12, u'0');
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The bank takes the fine only as a percentage of the title's value, the interest as an amount a
  // day (kind "50") and the discount as an amount up to its date (kind "53"): a rate or a
  // percentage goes as the amount it comes to.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro descontoRegistro =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // The protest instruction "09" carries its term with no kind of days: calendar days.
  const bool protesto = DiasProtestoRemessa(t) > 0;
  if (protesto)
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                     t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, fpNome, u"protesto em dias corridos");
  // Two instruction places: the interest's "01", the fine's "03" and the protest's "09" do not fit
  // together, and the protest would push the fine's out.
  if (protesto && t.ValorMoraJuros() > Currency() && t.PercentualMulta() > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe o protesto junto dos juros e da multa: o registro tem duas "
                                  u"instruções (posições 276 a 283), e cada um ocupa uma",
                                  {fpNome}));
  const Instrucoes instrucoes = MontarInstrucoes(t);
  const bool desconto = t.ValorDesconto() > Currency();
  // The agreement's first four digits are the collecting agency, as the bank numbers it: one with
  // letters names none.
  const std::u16string agenciaCobradora = Trim(c.Convenio()).empty() ? u"0050" : Copy(Trim(c.Convenio()), 1, 4);
  SoDigitosNoRegistro(Trim(c.Convenio()), u"Convênio", 154, 157);
  // The modality's one digit ("01" is modality 1); letters or a second significant digit would be
  // another modality. Left blank when the host gives none.
  const std::u16string modalidadeCampo =
      Trim(c.Modalidade()).empty() ? u" " : TRegistro(1, 136).NCodigo(136, 136, c.Modalidade(), u"Modalidade").Texto();

  TRegistro r(400);
  r.L(1, 2, u"01")
      .NAgenciaConta(3, 5, c.Agencia(), u"Agência")
      .NAgenciaConta(6, 11, c.Conta(), u"Conta")
      .N(12, 12, DigitoConta(c))
      .A(13, 26, DocumentoSacado(s.CNPJCPF()))
      .A(27, 61, s.NomeSacado())
      .A(62, 96, LogradouroComNumero(s.Logradouro(), u", ", s.Numero(), 35) + u" " + s.Complemento())
      .A(97, 111, s.Cidade())
      .A(112, 113, s.UF())
      .L(114, 121, CEPSacado(s.CEP()))
      .L(122, 122, TipoSacado(s.Pessoa()))
      // The host's own number, or else the document number, its key for the return.
      .A(123, 135, Trim(t.SeuNumero()).empty() ? t.NumeroDocumento() : t.SeuNumero())
      .L(136, 136, modalidadeCampo)
      .Data(137, 144, t.DataDocumento(), u"ddmmyyyy")
      .L(145, 146, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(147, 147, u"0")
      .L(148, 148, u"0")
      .L(149, 150, u"02")
      .L(151, 153, u"070")
      .A(154, 157, agenciaCobradora)
      .Brancos(158, 187)
      .Data(188, 195, t.Vencimento(), u"ddmmyyyy")
      .Valor(196, 209, t.ValorDocumento(), u"Valor do documento")
      .L(210, 221, nossoNumero)
      .L(222, 223, instrucoes.tipoJuros)
      .N(224, 237, juros.digitos, u"Valor de mora/juros")
      .Valor(238, 251, t.ValorAbatimento(), u"Valor do abatimento")
      .L(252, 253, desconto ? u"53" : u"00")
      .Data(254, 261, DataDescontoRemessa(t), u"ddmmyyyy")
      .N(262, 275, descontoRegistro.digitos, u"Valor do desconto")
      .L(276, 277, instrucoes.instrucao1)
      .N(278, 279, instrucoes.prazo1, u"Prazo da primeira instrução")
      .L(280, 281, instrucoes.instrucao2)
      .N(282, 283, instrucoes.prazo2, u"Prazo da segunda instrução")
      .N(284, 288, multa, u"Percentual de multa")
      .A(289, 328, c.NomeCedente())
      .Brancos(329, 400);
  // The instruction codes stay in the record: the title keeps the host's, so a later file works
  // them out again from what the title then says.
  aRemessa.Add(AnsiUpperCase(std::move(r).Texto()));
}

std::u16string TZuvoBancoBRB::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(ZuvoStr(u"CNAB 240 não implementado."));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoBRB::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string cabecalho = ARetorno.Count() > 0 ? ARetorno[0] : std::u16string();
  if (UpperCase(LerCampo(cabecalho, 3, 9)) != u"RETORNO")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(cabecalho, 95, 102, u"ddmmyyyy", 0));
  boleto.ListadeBoletos().Clear();

  // Up to the last line: a file cut before its trailer still reports every title it holds.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 93, 105));
    t.SetNumeroDocumento(LerCampo(linha, 129, 140));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 118, u"ddmmyyyy"));
    if (LerInteiro(linha, 149, 156) != 0) t.SetVencimento(LerData(linha, 149, 156, u"ddmmyyyy"));
    t.SetValorDocumento(LerValor(linha, 157, 169));
    t.SetValorIOF(LerValor(linha, 219, 231));
    t.SetValorAbatimento(LerValor(linha, 232, 244));
    t.SetValorDesconto(LerValor(linha, 245, 257));
    t.SetValorMoraJuros(LerValor(linha, 206, 218));
    t.SetValorOutrosCreditos(LerValor(linha, 284, 296));
    t.SetValorRecebido(LerValor(linha, 258, 270));
    t.SetNossoNumero(LerCampo(linha, 71, 82));
    t.SetValorDespesaCobranca(LerValor(linha, 180, 192));
    // The date of a settled title's write-off is the day its amount is credited: a host tells
    // when a payment reaches its account by the credit date, as in every other layout.
    if (LerInteiro(linha, 300, 307) != 0) {
      const TDateTime data = LerData(linha, 300, 307, u"ddmmyyyy");
      t.SetDataBaixa(data);
      if (t.OcorrenciaOriginal().Liquidacao()) t.SetDataCredito(data);
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBRB::CodOcorrenciaToTipo(int CodOcorrencia) {
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoBRB::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoBRB::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? DescricaoDoCodigo(achado->codigo) : std::u16string();
}

std::u16string TZuvoBancoBRB::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(kDescricao, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

}  // namespace tavro

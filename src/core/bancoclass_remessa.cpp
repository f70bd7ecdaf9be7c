// Default remittance records of both families and the field rules that turn a title's settings
// into record codes. Layouts inherit them and override where their bank differs.
#include <array>
#include <vector>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "core/valor_da_especie.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoPessoa;

// Whole days from the due date to an instruction date; the instruction field holds two digits.
std::u16string DiasInstrucao(TDateTime vencimento, TDateTime data, std::u16string_view instrucao) {
  const int64_t dias = DaysBetween(data, vencimento);
  if (dias > 99)
    throw Exception(Format(u"%s em %d dias após o vencimento: a instrução comporta no máximo 99 dias",
                           {instrucao, dias}));
  return IntToStrZero(dias, 2);
}

// An instruction code is two digits: letters or a third digit would ask the bank for another
// instruction, so they are refused rather than dropped or cut. Written into the two units at
// `dois`, which hold zeros, so that both codes of a record make one text.
void CodigoInstrucao(std::u16string_view instrucao, char16_t* dois) {
  // Most titles give none: the zeros are there already.
  if (instrucao.empty()) return;
  const std::u16string_view codigo = TrimView(instrucao);
  std::u16string_view significativo = codigo;
  while (significativo.size() > 2 && significativo.front() == u'0') significativo.remove_prefix(1);
  if ((!codigo.empty() && !StrIsNumber(codigo)) || significativo.size() > 2)
    throw Exception(Format(u"Instrução \"%s\" inválida: o código de instrução tem dois dígitos", {instrucao}));
  std::copy(significativo.begin(), significativo.end(), dois + (2 - significativo.size()));
}

std::u16string CodigoInstrucao(std::u16string_view instrucao) {
  std::u16string dois(2, u'0');
  CodigoInstrucao(instrucao, dois.data());
  return dois;
}

// `texto` filled on the left to `tam` characters; one longer than that is refused.
std::u16string CampoQueCabe(const std::u16string& texto, int tam, char16_t preenchimento, std::u16string_view nome) {
  std::u16string_view valor = texto;
  while (static_cast<int>(valor.size()) > tam && valor.front() == preenchimento) valor.remove_prefix(1);
  if (static_cast<int>(valor.size()) > tam)
    throw Exception(Format(u"%s \"%s\" não cabe no campo de %d posições do registro", {nome, texto, tam}));
  return PadLeft(valor, tam, preenchimento);
}

std::u16string ZerosDoFormato(const std::u16string& AFormat) { return std::u16string(AFormat.size(), u'0'); }

constexpr std::array<TZuvoEspecieDoc, 25> kEspecies240 = {{
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"},
    {u"DR", u"06"},  {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"},
    {u"NCR", u"11"}, {u"NP", u"12"},  {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},
    {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"}, {u"ND", u"19"},  {u"AP", u"20"},
    {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},  {u"CPR", u"25"},
}};

constexpr std::array<TZuvoEspecieDoc, 10> kEspecies400 = {{
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"},  {u"REC", u"05"},
    {u"LC", u"10"}, {u"ND", u"11"}, {u"DS", u"12"}, {u"BDP", u"32"}, {u"OU", u"99"},
}};

}  // namespace

// --- Field rules ---------------------------------------------------------------------------

std::u16string TZuvoBancoClass::FormatarMoraJurosRemessa(int APosicoes, TZuvoTitulo& ZuvoTitulo) {
  // 10 to the layout's decimals; a power that would not fit 32 bits falls back to cents.
  const int casas = fpCasasDecimaisMoraJuros;
  int64_t multiplicador = 1;
  if (casas > 9) multiplicador = 100;
  else for (int i = 0; i < casas; ++i) multiplicador *= 10;

  const Currency valor = ZuvoTitulo.ValorMoraJuros();
  if (valor < Currency())
    throw Exception(Format(u"Valor de juros de mora negativo (%s): não pode ser gravado na remessa",
                           {FormatFloatBr(valor)}));
  __int128 n = static_cast<__int128>(valor.Raw()) * multiplicador;
  // Rounded, the bank would charge another interest than the boleto says.
  if (n % Currency::kScale != 0)
    throw EEncargoRecusado(Format(u"Valor de juros de mora %s tem mais casas decimais do que as %d do registro",
                           {FormatFloatBr(valor, u"0.00##"), casas > 9 ? 2 : casas}));
  n /= Currency::kScale;
  std::u16string digitos;
  do {
    digitos.insert(digitos.begin(), static_cast<char16_t>(u'0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n > 0);
  if (static_cast<int>(digitos.size()) > APosicoes)
    throw Exception(Format(u"Valor de juros de mora %s não cabe nas %d posições do registro",
                           {FormatFloatBr(valor), APosicoes}));
  return PadLeft(digitos, APosicoes, u'0');
}

TZuvoEspeciesDoc TZuvoBancoClass::EspeciesFebraban240(size_t quantas) {
  return TZuvoEspeciesDoc(kEspecies240).first(std::min(quantas, kEspecies240.size()));
}

TZuvoEspeciesDoc TZuvoBancoClass::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

namespace {

// The entry of `tabela` the host's species names: its abbreviation, blanks around it and case
// aside, or its code as the bank writes it.
const TZuvoEspecieDoc* EspecieDaTabela(TZuvoEspeciesDoc tabela, std::u16string_view especie) {
  especie = TrimView(especie);
  if (especie.empty()) return nullptr;
  const auto mesmaSigla = [&](std::u16string_view sigla) {
    if (sigla.size() != especie.size()) return false;
    for (size_t i = 0; i < sigla.size(); ++i)
      if (MaiusculaAscii(especie[i]) != MaiusculaAscii(sigla[i])) return false;
    return true;
  };
  for (const TZuvoEspecieDoc& e : tabela)
    if (mesmaSigla(e.sigla)) return &e;
  for (const TZuvoEspecieDoc& e : tabela)
    if (especie == e.codigo) return &e;
  return nullptr;
}

[[noreturn]] void RecusaEspecie(const TZuvoTitulo& t, TZuvoEspeciesDoc tabela, std::u16string_view banco) {
  const std::u16string lista = ListaComOu(
      tabela, [](const TZuvoEspecieDoc& e) { return std::u16string(e.sigla) + u" (" + std::u16string(e.codigo) + u")"; });
  throw Exception(Format(u"Espécie do documento (pEspecieDoc) \"%s\" inválida para o %s: as espécies do banco são "
                         u"%s, pela sigla ou pelo código",
                         {t.EspecieDoc(), std::u16string(banco), lista}));
}

}  // namespace

std::u16string TZuvoBancoClass::CodigoEspecieDoc(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  const TZuvoEspeciesDoc tabela = EspeciesDoc(familia);
  if (tabela.empty()) return ZuvoTitulo.EspecieDoc();
  // Read where it fits, as ValidarEspecieDoc reads it: every detail of every remittance asks.
  char16_t curta[16];
  std::u16string longa;
  const std::u16string_view especie = ZuvoTitulo.Texto(TZuvoCampoTexto::EspecieDoc).Unidades(curta, longa);
  const TZuvoEspecieDoc* e = EspecieDaTabela(tabela, especie);
  if (e == nullptr) RecusaEspecie(ZuvoTitulo, tabela, fpNome);
  return std::u16string(e->codigo);
}

void TZuvoBancoClass::ValidarEspecieDoc(const TZuvoTitulo& ZuvoTitulo) const {
  const TZuvoEspeciesDoc tabela = EspeciesDoc(ZuvoBoleto().LayoutRemessa());
  if (tabela.empty()) return;
  // Read where it fits, as every kind's abbreviation and code do: every title a host adds is asked.
  char16_t curta[16];
  std::u16string longa;
  const std::u16string_view especie = ZuvoTitulo.Texto(TZuvoCampoTexto::EspecieDoc).Unidades(curta, longa);
  if (EspecieDaTabela(tabela, especie) == nullptr) RecusaEspecie(ZuvoTitulo, tabela, fpNome);
}

void ValidarValorDaEspecie(const TZuvoBancoClass& layout, const TZuvoTitulo& titulo) {
  if (titulo.ValorDocumento() != Currency()) return;
  const TZuvoLayoutRemessa familia = layout.ZuvoBoleto().LayoutRemessa();
  const TZuvoEspeciesDoc tabela = layout.EspeciesDoc(familia);
  if (tabela.empty()) return;
  char16_t curta[16];
  std::u16string longa;
  const std::u16string_view especie = titulo.Texto(TZuvoCampoTexto::EspecieDoc).Unidades(curta, longa);
  const TZuvoEspecieDoc* e = EspecieDaTabela(tabela, especie);
  // A kind the bank does not have is refused as such, by ValidarEspecieDoc.
  if (e == nullptr || layout.AceitaValorZero(titulo, *e, familia)) return;
  std::vector<const TZuvoEspecieDoc*> comZero;
  for (const TZuvoEspecieDoc& outra : tabela)
    if (layout.AceitaValorZero(titulo, outra, familia)) comZero.push_back(&outra);
  const auto nome = [](const TZuvoEspecieDoc* o) {
    return std::u16string(o->sigla) + u" (" + std::u16string(o->codigo) + u")";
  };
  std::u16string quais = u"o banco não registra título sem valor";
  if (comZero.size() == 1) quais = u"só " + nome(comZero[0]) + u" é registrada sem valor";
  if (comZero.size() > 1) {
    quais = u"só ";
    for (size_t i = 0; i < comZero.size(); ++i)
      quais += (i == 0 ? u"" : i + 1 == comZero.size() ? u" e " : u", ") + nome(comZero[i]);
    quais += u" são registradas sem valor";
  }
  throw Exception(Format(u"Valor do documento (pValorDocumento) 0,00 inválido para a espécie %s (%s) no %s do %s: %s",
                         {std::u16string(e->sigla), std::u16string(e->codigo),
                          familia == TZuvoLayoutRemessa::c240 ? u"CNAB 240" : u"CNAB 400", layout.Nome(), quais}));
}

std::u16string TZuvoBancoClass::DefineEspecieDoc(TZuvoTitulo& ZuvoTitulo) {
  return CodigoEspecieDoc(ZuvoTitulo, ZuvoBoleto().LayoutRemessa());
}

std::u16string TZuvoBancoClass::DefineTipoSacado(TZuvoTitulo& ZuvoTitulo) {
  // Every record asks these: made from their units, not measured as literals.
  switch (ZuvoTitulo.Sacado().Pessoa()) {
    case pFisica: return {u'0', u'1'};
    case pJuridica: return {u'0', u'2'};
    default: return {u'9', u'9'};
  }
}

std::u16string TZuvoBancoClass::DefineTipoSacadoAvalista(TZuvoTitulo& ZuvoTitulo) {
  switch (ZuvoTitulo.Sacado().SacadoAvalista().Pessoa()) {
    case pFisica: return u"1";
    case pJuridica: return u"2";
    case pOutras: return u"9";
    default: return u"0";
  }
}

std::u16string TZuvoBancoClass::DefineTipoBoleto(TZuvoTitulo& ZuvoTitulo) {
  return std::u16string(1, ZuvoTitulo.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u'2' : u'1');
}

std::u16string TZuvoBancoClass::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  const TDateTime vencimento = ZuvoTitulo.Vencimento();
  TextosLidos texto(ZuvoTitulo);
  if (ZuvoTitulo.DataProtesto() > 0 && ZuvoTitulo.DataProtesto() > vencimento) {
    std::u16string codigo = CodigoInstrucao(texto(TZuvoCampoTexto::Instrucao1));
    if (codigo == u"00") codigo = u"06";
    return codigo + DiasInstrucao(vencimento, ZuvoTitulo.DataProtesto(), u"Protesto");
  }
  // A registration, as nearly every title is, has FEBRABAN's code in every table, never 31.
  if (const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
      tipo != TZuvoTipoOcorrencia::toRemessaRegistrar && TipoOcorrenciaToCodRemessa(tipo) == std::u16string_view(u"31"))
    return u"9999";
  if (ZuvoTitulo.DataBaixa() > 0 && ZuvoTitulo.DataBaixa() > vencimento)
    return CodigoInstrucao(texto(TZuvoCampoTexto::Instrucao2)) +
           DiasInstrucao(vencimento, ZuvoTitulo.DataBaixa(), u"Baixa");
  // The second code is checked first: where both are wrong, the second is the one refused.
  std::u16string codigos(4, u'0');
  // Most titles give neither: one not given is seen where it lies, without a copy.
  const auto codigo = [&](TZuvoCampoTexto campo, char16_t* dois) {
    if (!ZuvoTitulo.Texto(campo).empty()) CodigoInstrucao(texto(campo), dois);
  };
  codigo(TZuvoCampoTexto::Instrucao2, codigos.data() + 2);
  codigo(TZuvoCampoTexto::Instrucao1, codigos.data());
  return codigos;
}

std::u16string TZuvoBancoClass::DefineCaracTitulo(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoCaracTitulo;
  switch (ZuvoTitulo.CaracTitulo()) {
    case tcVinculada: return u"2";
    case tcCaucionada: return u"3";
    case tcDescontada: return u"4";
    case tcVendor: return u"5";
    default: return u"1";
  }
}

std::u16string TZuvoBancoClass::DefineCodigoProtesto(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoCodigoNegativacao;
  switch (ZuvoTitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: return u"1";
    case cnProtestarUteis: return u"2";
    case cnNaoProtestar: return u"3";
    case cnNegativar: return u"7";
    case cnNaoNegativar: return u"8";
    default: return u"0";
  }
}

std::u16string TZuvoBancoClass::DefineTipoDiasProtesto(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoTipoDiasIntrucao;
  switch (ZuvoTitulo.TipoDiasProtesto()) {
    case diCorridos: return u"1";
    case diUteis: return u"2";
    default: return u"3";
  }
}

std::u16string TZuvoBancoClass::DefineAceite(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N";
}

std::u16string TZuvoBancoClass::DefineCodigoMoraJuros(TZuvoTitulo& ZuvoTitulo) {
  if (!ZuvoTitulo.CodigoMora().empty()) return ZuvoTitulo.CodigoMora();
  if (ZuvoTitulo.ValorMoraJuros() > Currency()) {
    const TZuvoCodigoJuros codigo = ZuvoTitulo.CodigoMoraJuros();
    return codigo == TZuvoCodigoJuros::cjTaxaMensal || codigo == TZuvoCodigoJuros::cjValorMensal ? u"2" : u"1";
  }
  return u"3";
}

std::u16string TZuvoBancoClass::DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = DataJurosRemessa(ZuvoTitulo);
  return data > 0 ? FormatarDataRegistro(data, AFormat) : ZerosDoFormato(AFormat);
}

std::u16string TZuvoBancoClass::DefineCodigoDesconto(TZuvoTitulo& ZuvoTitulo) {
  if (ZuvoTitulo.ValorDesconto() > Currency())
    return ZuvoTitulo.TipoDesconto() == TZuvoTipoDesconto::tdPercentualAteDataInformada ? u"2" : u"1";
  return u"0";
}

std::u16string TZuvoBancoClass::DefineDataDesconto(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  if (!(ZuvoTitulo.ValorDesconto() > Currency())) return ZerosDoFormato(AFormat);
  // A discount given without its date runs to the due date: beside zeros the bank would read a
  // discount of no date, which it rejects or grants on no day the host meant.
  return FormatarDataRegistro(DataDescontoRemessa(ZuvoTitulo), AFormat);
}

std::u16string TZuvoBancoClass::DefineCodigoMulta(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.PercentualMulta() > 0 ? u"2" : u"0";
}

std::u16string TZuvoBancoClass::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = DataMultaRemessa(ZuvoTitulo);
  return data > 0 ? FormatarDataRegistro(data, AFormat) : ZerosDoFormato(AFormat);
}

std::u16string TZuvoBancoClass::DefineTipoInscricao() {
  return Cedente().TipoInscricao() == pFisica ? u"1" : u"2";
}

std::u16string TZuvoBancoClass::DefineResponsEmissao() {
  using enum TZuvoResponEmissao;
  switch (Cedente().ResponEmissao()) {
    case tbBancoEmite: return u"1";
    case tbBancoReemite: return u"4";
    case tbBancoNaoReemite: return u"5";
    default: return u"2";
  }
}

// The agreement and the check digits are the bank's identification of the beneficiary: one that
// does not fit its field is refused, never cut to another beneficiary's.
std::u16string TZuvoBancoClass::DefineCampoConvenio(int ATam) {
  // The file header's field, whose columns a refusal names.
  return TRegistro(ATam, 33).NCodigo(33, 32 + ATam, Cedente().Convenio(), u"Convênio").Texto();
}

std::u16string TZuvoBancoClass::DefineCampoDigitoAgencia() {
  return CampoQueCabe(Cedente().AgenciaDigito(), 1, u'0', u"Dígito da agência");
}

std::u16string TZuvoBancoClass::DigitoAgenciaConta() const {
  const TZuvoCedente& c = Cedente();
  if (c.ContaDigito().size() > 1 && Trim(c.DigitoVerificadorAgenciaConta()).empty())
    return c.ContaDigito().substr(c.ContaDigito().size() - 1);
  return c.DigitoVerificadorAgenciaConta();
}

std::u16string TZuvoBancoClass::DefineCampoDigitoConta() {
  // Two characters that end in the agency/account digit are the account digit followed by it.
  const std::u16string& digito = Cedente().ContaDigito();
  const std::u16string agenciaConta = DigitoAgenciaConta();
  if (digito.size() == 2 && !agenciaConta.empty() && digito.substr(1) == agenciaConta) return digito.substr(0, 1);
  return CampoQueCabe(digito, 1, u'0', u"Dígito da conta");
}

std::u16string TZuvoBancoClass::DefineCampoDigitoAgenciaConta() {
  return CampoQueCabe(DigitoAgenciaConta(), 1, u' ', u"Dígito da agência/conta");
}

std::u16string TZuvoBancoClass::DefinePosicaoUsoExclusivo() {
  return Space(20) + PadRight(u"REMESSA-PRODUCAO", 20, u' ') + Space(29);
}

std::u16string TZuvoBancoClass::DefineCodBeneficiarioHeader() { return {}; }

std::u16string TZuvoBancoClass::DefineTipoDocumento() {
  return Cedente().TipoDocumento() == TZuvoTipoDocumento::Escritural ? u"2" : u"1";
}

// --- CNAB 400 records ------------------------------------------------------------------------

void TZuvoBancoClass::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  ARemessa.Add(RegistroHeader400(NumeroRemessa, fpNumero, fpNome));
}

std::u16string TZuvoBancoClass::RegistroHeader400(int NumeroRemessa, int Numero, const std::u16string& Nome) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NCodigo(27, 46, c.CodigoCedente(), u"Código do cedente")
      .A(47, 76, c.NomeCedente())
      .N(77, 79, Numero, u"Número do banco")
      .A(80, 94, Nome)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 107)
      .Direita(108, 110, fpCodParametroMovimento)
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  return UpperCase(std::move(r).Texto());
}

void TZuvoBancoClass::GerarRegistroTransacao400(TZuvoTitulo&, TStringList&) {}

void TZuvoBancoClass::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, int64_t{ARemessa.Count()} + 1, u"Sequência do registro");
  ARemessa.Add(std::move(r).Texto());
}

void TZuvoBancoClass::DescontosEMultaSegmentoR(TRegistro& r, TZuvoTitulo& ZuvoTitulo, const DescontoRegistro& Desconto2,
                                               const DescontoRegistro& Desconto3, int64_t multa) {
  DescontosSegmentoR(r, Desconto2, Desconto3);
  // A fixed fine goes as an amount (code 1), never as a rate of the same digits.
  r.N(66, 66, CodigoMultaFebraban(ZuvoTitulo))
      .N(67, 74, DefineDataMulta(ZuvoTitulo, u"ddmmyyyy"))
      .N(75, 89, multa, u"Multa");
}

int TZuvoBancoClass::NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa) const { return 0; }

std::u16string TZuvoBancoClass::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  // Line 0 goes elsewhere in the layouts' detail records; lines 1 to 4 fill this record.
  return MensagensCNAB400(*this, ZuvoTitulo, nRegistro, 1);
}

std::u16string MensagensCNAB400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo, int nRegistro, int Primeira) {
  const TStringList& mensagem = ZuvoTitulo.Mensagem();
  if (mensagem.Count() <= Primeira) return {};
  const TZuvoCedente& c = Banco.Cedente();

  auto linha = [&mensagem, Primeira](int n) {
    n += Primeira;
    return n < mensagem.Count() ? TiraAcentos(mensagem[n]) : std::u16string();
  };

  TRegistro r(400);
  r.L(1, 1, u"2")
      .A(2, 81, linha(0))
      .A(82, 161, linha(1))
      .A(162, 241, linha(2))
      .A(242, 321, linha(3))
      .Zeros(322, 327)
      .Zeros(328, 340)
      .Zeros(341, 346)
      .Zeros(347, 359)
      .Brancos(360, 366);
  r.NCodigo(367, 369, ZuvoTitulo.Carteira(), u"Carteira")
      .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
      .NAgenciaConta(375, 381, c.Conta(), u"Conta");
  r.Codigo(382, 382, c.ContaDigito(), u"Dígito da conta");

  std::u16string nossoNumero, digito;
  Banco.ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);
  // A nosso número zero-filled beyond the field loses only zeros; any other excess is refused.
  const size_t tam = 11;
  if (nossoNumero.size() > tam &&
      nossoNumero.find_first_not_of(u'0') >= nossoNumero.size() - tam)
    nossoNumero.erase(0, nossoNumero.size() - tam);
  if (nossoNumero.size() > tam)
    throw Exception(Format(u"Nosso número %s não cabe nas posições 383 a 393 do registro de mensagens",
                           {nossoNumero}));
  if (digito.size() > 1)
    throw Exception(Format(u"Dígito do nosso número %s não cabe na posição 394 do registro de mensagens",
                           {digito}));
  r.N(383, 393, nossoNumero).A(394, 394, digito);
  r.N(395, 400, int64_t{nRegistro} + 1, u"Sequência do registro");
  return std::move(r).Texto();
}

// --- CNAB 240 records ------------------------------------------------------------------------

std::u16string TZuvoBancoClass::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();

  // A bank's own beneficiary code takes the place of the account and its digits.
  const std::u16string codigo = Trim(DefineCodBeneficiarioHeader());
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(33, 52, DefineCampoConvenio(20))
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .L(58, 58, DefineCampoDigitoAgencia());
  if (!codigo.empty())
    arquivo.NCodigo(59, 72, codigo, u"Código do cedente");
  else
    arquivo.NAgenciaConta(59, 70, c.Conta(), u"Conta")
        .L(71, 71, DefineCampoDigitoConta())
        .L(72, 72, DefineCampoDigitoAgenciaConta());
  arquivo.A(73, 102, c.NomeCedente())
      .A(103, 132, fpNome)
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .N(167, 171, fpDensidadeGravacao)
      .L(172, 240, DefinePosicaoUsoExclusivo());

  TRegistro lote(240);
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(34, 53, DefineCampoConvenio(20))
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .L(59, 59, DefineCampoDigitoAgencia());
  if (!codigo.empty())
    lote.NCodigo(60, 73, codigo, u"Código do cedente");
  else
    lote.NAgenciaConta(60, 71, c.Conta(), u"Conta")
        .L(72, 72, DefineCampoDigitoConta())
        .L(73, 73, DefineCampoDigitoAgenciaConta());
  lote.A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, DateOf(agora), u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);

  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

std::u16string TZuvoBancoClass::GerarRegistroTransacao240(TZuvoTitulo&) { return {}; }

std::u16string TZuvoBancoClass::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The batch ends here whatever happens: the next remittance must not inherit these counts.
  struct ZeraContadores {
    TZuvoBancoClass& b;
    ~ZeraContadores() {
      b.fpQtdRegsLote = 0;
      b.fpQtdRegsCobranca = 0;
      b.fpVlrRegsCobranca = Currency();
    }
  } zera{*this};

  // A layout that does not count its segments is taken to write three per title.
  if (fpQtdRegsLote == 0) fpQtdRegsLote = ARemessa.Count() * 3 - 3;

  TRegistro lote(240);
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, int64_t{fpQtdRegsLote} + 2, u"Quantidade de registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Quantidade de títulos em cobrança")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor total dos títulos em cobrança")
      .Zeros(47, 52)
      .Zeros(53, 69)
      .Zeros(70, 75)
      .Zeros(76, 92)
      .Zeros(93, 98)
      .Zeros(99, 115)
      .Brancos(116, 123)
      .Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, int64_t{fpQtdRegsLote} + 4, u"Quantidade de registros do arquivo")
      .Zeros(30, 35)
      .Brancos(36, 240);

  return std::move(lote).Texto() + u"\r\n" + std::move(arquivo).Texto();
}

// --- File name -------------------------------------------------------------------------------

std::u16string TZuvoBancoClass::CalcularNomeArquivoRemessa() {
  const TZuvoBoleto& boleto = ZuvoBoleto();
  if (!boleto.NomeArqRemessa().empty()) return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();

  const std::u16string prefixo = u"cb" + FormatarDataRegistro(Date(), u"ddmm");
  const std::u16string base = boleto.DirArqRemessa() + u"/" + prefixo;
  for (int n = 1; n <= 99; ++n) {
    std::u16string nome = base + IntToStrZero(n, 2) + u".rem";
    if (!FilesExists(nome)) return nome;
  }
  // The counter has two digits: a hundredth file of the day would need another name.
  throw Exception(Format(u"Não há nome livre para o arquivo de remessa: já existem os arquivos %s01.rem a "
                         u"%s99.rem em %s",
                         {prefixo, prefixo, boleto.DirArqRemessa()}));
}

}  // namespace tavro

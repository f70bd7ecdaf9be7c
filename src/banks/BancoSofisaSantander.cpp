#include "banks/BancoSofisaSantander.h"

#include <array>
#include <string_view>

#include "banks/BancoSantander.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/calcdigito.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoOcorrencia;

// --- Record rules ---------------------------------------------------------------------------------

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
    {u"DS", u"06"}, {u"LC", u"07"}, {u"BDP", u"08"}, {u"BCC", u"19"},
};

constexpr CodigoTexto kEspeciesRetorno[] = {
    {1, u"DM"}, {2, u"NP"}, {3, u"NS"}, {5, u"RC"}, {6, u"DS"}, {7, u"LS"}, {8, u"BDP"}, {19, u"BCC"},
};

// The movement codes both layouts write at 109-110. No manual of Sofisa's is kept: the table is the
// writers' of their Parts, which name no other code (the codes 07, 08 and 98 their return tables
// read back are never written).
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},         {toRemessaBaixar, u"02"},          {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},       {toRemessaCancelarInstrucaoProtesto, u"18"},
};

bool Cnab240(const TZuvoBancoClass& banco) {
  return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
}

// The wallet of the title as the bank numbers it in the remittance: the printed nosso número
// stores wallets 4, 5 and 6 as 101, 102 and 201, and the file wants them back.
int64_t CodigoCarteira(const TZuvoTitulo& t) {
  // One that is no number would go as wallet 0.
  int64_t carteira = 0;
  if (!Trim(t.Carteira()).empty() && !TryStrToInt64(Trim(t.Carteira()), carteira))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida: informe só dígitos", {t.CarteiraDigitada()}));
  switch (carteira) {
    case 101: return 4;
    case 102: return 5;
    case 201: return 6;
    default: return carteira;
  }
}

// The title's wallet from the code the bank's return gives it at 108: 4, 5 and 6 are the wallets
// 101, 102 and 201 the title was issued with, which the remittance sent so.
std::u16string CarteiraDoCodigo(const std::u16string& codigo) {
  switch (StrToInt64Def(Trim(codigo), 0)) {
    case 4: return u"101";
    case 5: return u"102";
    case 6: return u"201";
    default: return codigo;
  }
}

// Whole days from the due date to a later date; 0 when the date is not set or not later.
int64_t DiasAposVencimento(TDateTime data, TDateTime vencimento) {
  return data > 0 && data > vencimento ? DaysBetween(data, vencimento) : 0;
}

// A code the host types (instruction, beneficiary code): blank reads as nothing; a longer one is
// refused, since any cut of it asks the bank for something else.
std::u16string CodigoAte(const std::u16string& texto, size_t tamanho, const char16_t* nome) {
  const std::u16string codigo = Trim(texto);
  if (codigo.size() > tamanho)
    throw Exception(Format(u"%s \"%s\" inválido: deve ter até %d caracteres",
                           {std::u16string(nome), texto, static_cast<int>(tamanho)}));
  return codigo;
}

}  // namespace

namespace sofisa {

TZuvoInstrucoesRemessa Instrucoes() { return kInstrucoes; }

std::u16string Cabecalho(const TZuvoCedente& cedente) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .CodigoDigitos(27, 46, CodigoAte(cedente.CodigoTransmissao(), 20, u"Código de transmissão"), u"Código de transmissão")
      .A(47, 76, cedente.NomeCedente())
      .L(77, 79, u"637")
      .A(80, 94, u"BANCO SOFISA SA")
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  return UpperCase(std::move(r).Texto());
}

void EscreveDetalhe(const TZuvoCedente& cedente, TZuvoTitulo& titulo, const DiferencasDetalhe& d,
                    int64_t sequencia, TRegistro& r) {
  TZuvoTitulo& t = titulo;
  const TZuvoSacado& s = t.Sacado();

  // The protest is asked through instruction 06, which the record carries where the title names
  // none; the title keeps the host's instructions. An instruction after registration carries none
  // of them, so that they never ask the bank for what its movement code does not; a protest asked
  // by its code keeps its days. A title the host forbade the protest (cnNaoProtestar) asks none, nor
  // does an instruction that withdraws it.
  const bool registro = d.movimento == u"01";
  const int64_t diasProtesto = registro || d.movimento == u"09" ? DiasProtestoRemessa(t) : 0;
  if (diasProtesto > 99)
    throw Exception(Format(u"Prazo de protesto de %s dias inválido: deve ser de até 99 dias", {IntToStr(diasProtesto)}));
  std::u16string instrucao1 = registro ? CodigoAte(t.Instrucao1(), 2, u"Instrução 1") : u"";
  std::u16string instrucao2 = registro ? CodigoAte(t.Instrucao2(), 2, u"Instrução 2") : u"";
  if (diasProtesto > 0 && instrucao1 != u"06" && instrucao2 != u"06") {
    if (instrucao1.empty())
      instrucao1 = u"06";
    else
      instrucao2 = u"06";
  }

  const std::u16string cep = OnlyNumber(s.CEP());
  if (cep.size() > 8) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {s.CEP()}));
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  // The fine is an amount in cents when fixed (code 1), otherwise a rate with four decimals (2).
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, t.MultaValorFixo() ? 2 : 4, d.nome);
  // Interest an amount a day and the discount an amount up to its date: a rate or a percentage goes
  // as the amount it comes to, or is refused naming it; the protest's days are calendar days.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, d.nome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, d.nome);
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, d.nome, u"protesto em dias corridos");
  // The record has no field for a guarantor (352-381 carries the payer's name), a write-off, a
  // negative listing or a third instruction.
  RecusaSemCampos(t, d.nome, {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});
  std::u16string tipoSacado = u"99";
  if (s.Pessoa() == TZuvoPessoa::pFisica) tipoSacado = u"01";
  else if (s.Pessoa() == TZuvoPessoa::pJuridica) tipoSacado = u"02";

  r.L(1, 1, u"1")
      .L(2, 3, cedente.TipoInscricao() == TZuvoPessoa::pJuridica ? u"02" : u"01")
      .Documento(4, 17, cedente.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(18, 37, CodigoAte(cedente.CodigoTransmissao(), 20, u"Código de transmissão"), u"Código de transmissão")
      .A(38, 62, t.SeuNumero())
      .Zeros(63, 73)
      .NDigitos(74, 86, d.nossoNumero, u"Nosso Número")
      .Brancos(87, 89)
      .L(90, 90, !(t.PercentualMulta() > 0) ? u"0" : t.MultaValorFixo() ? u"1" : u"2")
      .N(91, 103, multa, u"Multa")
      .N(104, 105, DiasAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"Dias de multa")
      .Brancos(106, 107)
      .N(108, 108, d.carteira, u"Carteira")
      .L(109, 110, d.movimento)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), TZuvoBancoClass::kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, d.banco)
      .NCodigo(143, 147, d.agencia, u"Agência cobradora")
      .Direita(148, 149, d.especie)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, instrucao1, u"Instrução 1")
      .NCodigo(159, 160, instrucao2, u"Instrução 2")
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, cep, u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.NomeSacado())
      .Brancos(382, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, sequencia, u"Sequência do registro");
}

std::u16string RegistroMensagens(const TZuvoTitulo& titulo, int64_t sequencia) {
  const TStringList& m = titulo.Mensagem();
  if (m.Count() == 0) return {};
  auto linha = [&m](int i) { return i < m.Count() ? m[i] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 2, u"20")
      .A(3, 71, linha(0))
      .A(72, 140, linha(1))
      .A(141, 209, linha(2))
      .A(210, 278, linha(3))
      .A(279, 347, linha(4))
      .Brancos(348, 394)
      .N(395, 400, sequencia, u"Sequência do registro");
  return UpperCase(std::move(r).Texto());
}

}  // namespace sofisa

TZuvoBancoSofisaSantander::TZuvoBancoSofisaSantander(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"Banco Sofisa";
  fpNumero = 33;
  fpDigito = 7;
  fpNumeroCorrespondente = 637;
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 4;
  fpCarteiraSoDigitos = true;
  fpTamanhoConta = 10;
}

// Its only remittance, CNAB 400, gives the wallet one digit (101, 102 and 201 go as 4, 5 and 6):
// another wallet got a boleto that could never be registered.
void TZuvoBancoSofisaSantander::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  CodigoCarteiraDeUmDigito(ZuvoTitulo, CodigoCarteira(ZuvoTitulo), false);
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoSofisaSantander::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Modulo 11, weights 2 to 9 from the right; remainders 0 and 1 give 0.
  return asbace::Modulo11(ZuvoTitulo.NossoNumero(), 9, false);
}

std::u16string TZuvoBancoSofisaSantander::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  TRegistro r = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  r.L(1, 1, u"9")
      .NCodigo(2, 8, Trim(c.CodigoCedente()), u"Código do cedente")
      .NDigitos(9, 21, ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo), u"Nosso Número")
      .L(22, 22, u"0")
      .NCodigo(23, 25, Trim(c.Modalidade()), u"Modalidade");
  return std::move(r).Texto();
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSofisaSantander::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  switch (StrToInt64Def(Trim(ZuvoTitulo.Carteira()), 0)) {
    case 4: ZuvoTitulo.SetCarteira(u"101"); break;
    case 5: ZuvoTitulo.SetCarteira(u"102"); break;
    case 6: ZuvoTitulo.SetCarteira(u"201"); break;
    default: break;
  }
  return PadLeft(ZuvoTitulo.NossoNumero(), 12, u'0') + u" " + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoSofisaSantander::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  if (c.AgenciaDigito().empty()) return c.CodigoCedente();
  return c.Agencia() + u"-" + c.AgenciaDigito() + u"/" + c.CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSofisaSantander::GerarRegistroHeader400(int, TStringList& ARemessa) {
  ARemessa.Add(sofisa::Cabecalho(Cedente()));
}

// Sofisa's table, for the one family the layout writes.
TZuvoEspeciesDoc TZuvoBancoSofisaSantander::EspeciesDoc(TZuvoLayoutRemessa) const { return kEspecies; }

TZuvoInstrucoesRemessa TZuvoBancoSofisaSantander::InstrucoesRemessa(TZuvoLayoutRemessa) const {
  return sofisa::Instrucoes();
}

// The days of the protest instruction 06.
std::u16string_view TZuvoBancoSofisaSantander::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"392 a 393"; }

void TZuvoBancoSofisaSantander::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const int64_t carteira = CodigoCarteira(t);

  sofisa::DiferencasDetalhe d{
      .nossoNumero = PadLeft(t.NossoNumero(), 12, u'0') + CalcularDigitoVerificador(t),
      .carteira = carteira,
      .banco = u"033",
      // Wallet 5 is collected at the beneficiary's own agency.
      .agencia = carteira == 5 ? Trim(c.Agencia()) + Trim(c.AgenciaDigito()) : u"00000",
      .especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400),
      .movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()),
      .nome = fpNome,
  };
  TRegistro r(400);
  sofisa::EscreveDetalhe(c, t, d, int64_t{aRemessa.Count()} + 1, r);
  // Each record a line of its own, so the numbering runs on through the titles and the trailer.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = sofisa::RegistroMensagens(t, int64_t{aRemessa.Count()} + 1);
  if (!mensagens.empty()) aRemessa.Add(mensagens);
}

std::u16string TZuvoBancoSofisaSantander::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoSofisaSantander::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  const int64_t banco = LerInteiro(cabecalho, 77, 79, -1);
  if (banco != fpNumero && banco != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const TDateTime data = LerData(cabecalho, 95, 100, u"ddmmyy", 0);
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));

  // The beneficiary's agency, account and document travel in the details; a file without any
  // (a day without movement) has none to check or to take.
  TZuvoCedente cedente = Cedente();
  cedente.SetNomeCedente(nomeCedente);
  if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
    const std::u16string& primeiro = ARetorno[1];
    const bool cpf = LerInteiro(primeiro, 2, 3, 0) == 1;
    const std::u16string agencia = Trim(LerCampo(primeiro, 18, 21));
    const std::u16string conta =
        PadLeft(OnlyNumber(Trim(LerCampo(primeiro, 22, 29)) + LerCampo(primeiro, 384, 384)), 10, u'0');
    const std::u16string documento = cpf ? LerCampo(primeiro, 7, 17) : LerCampo(primeiro, 4, 17);
    ValidarDadosRetorno(agencia, conta, documento, false);
    // Changed on a copy and replaced whole: a document its validation refuses stops the reading
    // and leaves the beneficiary as it was. The kind goes first, so the document is validated as
    // what the file says it is.
    cedente.SetTipoInscricao(cpf ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(LerCampo(primeiro, 385, 385));
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;
  boleto.SetDataCreditoLanc(data);
  boleto.SetDataArquivo(data);

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNossoNumero(LerCampo(linha, 95, 106));
    t.SetCarteira(CarteiraDoCodigo(LerCampo(linha, 108, 108)));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));

    // Reasons follow only when these columns hold a number above 0, the code of the field the
    // errors were found in: text there tells of none, and the payment is still read.
    if (const int64_t campo = LerInteiro(linha, 135, 136, 0); campo > 0) {
      for (int ini = 137; ini <= 143; ini += 3) {
        const std::u16string motivo = LerCampo(linha, ini, ini + 2);
        if (motivo == u"   " || motivo.empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            santander::Erro400(static_cast<int>(campo), static_cast<int>(StrToInt64Def(motivo, 0))));
      }
    }

    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    if (const char16_t* especie = Texto(kEspeciesRetorno, static_cast<int>(LerInteiro(linha, 174, 175, 0))))
      t.SetEspecieDoc(especie);
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    // Interest comes in two parts, paid late and charged on a protested title.
    t.SetValorMoraJuros(LerValor(linha, 202, 214) + LerValor(linha, 267, 279));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetAceite(LerCampo(linha, 294, 294) == u"N" ? TZuvoAceiteTitulo::atNao : TZuvoAceiteTitulo::atSim);
    if (LerInteiro(linha, 296, 301) != 0) t.SetDataCredito(LerData(linha, 296, 301, u"ddmmyy"));
    t.Sacado().SetNomeSacado(LerCampo(linha, 302, 337));
  }
}

// --- Code tables --------------------------------------------------------------------------------

// Santander's: the returns are the bank's.
TZuvoTipoOcorrencia TZuvoBancoSofisaSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
  return santander::TipoDoCodigo(Cnab240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoSofisaSantander::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return santander::CodigoDoTipo(Cnab240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoSofisaSantander::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoSofisaSantander::DescricaoDoCodigo(int codigo) {
  return santander::DescricaoDoCodigo(Cnab240(*this), codigo);
}

std::u16string TZuvoBancoSofisaSantander::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                       int CodMotivo) {
  return santander::Motivo(Cnab240(*this), TipoOcorrencia, CodMotivo);
}

}  // namespace tavro

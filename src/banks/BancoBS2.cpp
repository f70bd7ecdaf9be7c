#include "banks/BancoBS2.h"

#include <cmath>
#include <cstdint>

#include "banks/TabelasInter.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaManualConfirmada},
    {10, toRetornoBaixaAutomatica},
    {99, toRetornoInstrucaoRejeitada},
};

// Where the bank's codes differ from Banco Inter's. Every kind the reader gives answers the code
// it was read from, so a title read from a file reports the bank's code, not another one.
constexpr CodigoTipo kCodigosProprios[] = {
    {9, toRetornoBaixaSimples},
    {9, toRetornoBaixaManualConfirmada},
    {10, toRetornoBaixaAutomatica},
    {99, toRetornoInstrucaoRejeitada},
};

// The texts of the bank's own codes, which Banco Inter's table has none of: they name the
// events the bank's code table reads them as.
constexpr CodigoTexto kDescricoesProprias[] = {
    {9, u"09-Baixa Manual Confirmada"},
    {10, u"10-Baixa Automática"},
    {99, u"99-Instrução Rejeitada"},
};

// One family only: the rows serve as those both families share.
constexpr TabelasOcorrencia kOcorrencias{{}, {}, kRetorno, {}, {}, {}};

// A CNPJ/CPF typed by the host, for the record's columns from `primeira` on, which the bank fills
// with blanks: refused like a zero-filled field when it has letters or too many digits, and an
// alphanumeric CNPJ's 14 characters go as they are.
std::u16string DocumentoCabendo(const std::u16string& documento, int primeira, int tamanho,
                                std::u16string_view nome) {
  TRegistro(tamanho, primeira).Documento(primeira, primeira + tamanho - 1, documento, nome);
  return DocumentoLimpo(documento);
}

std::u16string TipoAvalista(const TZuvoSacadoAvalista& a) {
  if (a.CNPJCPF().empty()) return u"0";
  switch (a.Pessoa()) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    // The bank has no code for another kind of person; "9" as the payer's kind field has "99".
    default: return u"9";
  }
}

}  // namespace

TZuvoBancoBS2::TZuvoBancoBS2(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 218;
  fpDigito = 6;
  fpNome = u"Banco Bs2";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpCodigosMoraAceitos = u"012";
  fpLayoutVersaoArquivo = 1;
}

std::u16string TZuvoBancoBS2::GetLocalPagamento() {
  return ZuvoStr(u"Pagável em qualquer banco, mesmo após vencimento");
}

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBancoBS2::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  TZuvoCalcDigito& m = Modulo();
  m.CalculoPadrao();
  m.SetDocumento(PadLeft(ZuvoTitulo.NossoNumero(), 11, u'0'));
  m.Calcular();
  const int resto = m.ModuloFinal();
  // From version 6 on the bank gives 0 where it used to give 1.
  if (resto <= 1) return fpLayoutVersaoArquivo >= 6 ? u"0" : u"1";
  return IntToStr(11 - resto);
}

std::u16string TZuvoBancoBS2::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  TRegistro campo = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  campo.L(1, 3, u"001")
      .NCodigo(4, 13, Cedente().CodigoCedente(), u"Código do Cedente")
      .N(14, 24, MontarCampoNossoNumero(ZuvoTitulo))
      .L(25, 25, u"8");
  return std::move(campo).Texto();
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBS2::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return PadLeft(ZuvoTitulo.NossoNumero(), 11, u'0').substr(1, 10) + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoBS2::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + u"/" + Cedente().CodigoCedente();
}

// --- Document kinds -----------------------------------------------------------------------------

namespace {
// No manual of the bank's is kept: its Part is the source, which writes 9 for every kind but these
// two and reads it back as "OUT".
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"0"}, {u"DS", u"6"}, {u"OUT", u"9"}};

// The detail's instruction field: the Part gives "09" to a write-off and no other code.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {{toRemessaRegistrar, u"01"}, {toRemessaBaixar, u"09"}};
}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoBS2::EspeciesDoc(TZuvoLayoutRemessa) const { return kEspecies; }

std::u16string TZuvoBancoBS2::EspecieDocumentoToStr(const std::u16string& Codigo) {
  switch (StrToInt64Def(Trim(Codigo), 0)) {
    case 0: return u"DM";
    case 1: return u"DS";
    default: return u"OUT";
  }
}

// --- Remittance records -------------------------------------------------------------------------

void TZuvoBancoBS2::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  fNumeroRemessa = NumeroRemessa;
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .A(27, 40, DocumentoCabendo(c.CNPJCPF(), 27, 14, u"CNPJ/CPF do cedente"))
      .Brancos(41, 46)
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, u"BS2")
      .Data(95, 102, Now(), u"ddmmyyyy")
      .Zeros(103, 111)
      .Zeros(112, 119)
      .NDigitos(120, 122, fpDensidadeGravacao, u"Densidade de gravação")
      .Brancos(123, 286)
      .N(287, 289, fpLayoutVersaoArquivo, u"Versão do leiaute")
      .Brancos(290, 389)
      .N(390, 394, fNumeroRemessa, u"Número da remessa")
      .N(395, 400, 1);
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoBS2::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const bool versao2 = fpLayoutVersaoArquivo > 1;
  const bool temMulta = t.PercentualMulta() > 0;
  const bool multaFixa = temMulta && t.MultaValorFixo();
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);
  // The record has no field for the fine's date nor the interest's: the bank charges them from the
  // day after the due date. Nor one for a protest, nor, before version 2, for an abatement.
  ExigeMultaDoDiaSeguinte(t, fpNome);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  if (t.DataProtesto() > 0) RecusaEncargoSemCampo(fpNome, u"a data de protesto");
  if (!versao2 && t.ValorAbatimento() > Currency()) RecusaEncargoSemCampo(fpNome, u"o abatimento");
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The guarantor's document has its field; its name has none.
  if (!Trim(avalista.NomeAvalista()).empty()) RecusaSemCampo(fpNome, u"o nome do sacador avalista");
  const std::u16string nome = TiraAcentos(s.NomeSacado());
  // Interest only as an amount a day, the discount only as an amount up to its date. The record has
  // no field for a message: its lines are the boleto's only.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Zeros(2, 11)
      .Brancos(12, 16)
      .L(17, 17, TipoAvalista(avalista))
      .DocumentoSeHouver(18, 31, avalista.CNPJCPF(), u"CNPJ/CPF do sacador/avalista")
      .Brancos(32, 34)
      .N(35, 59, t.SeuNumero())
      .N(60, 70, MontarCampoNossoNumero(t))
      .NCodigo(71, 80, Cedente().CodigoCedente(), u"Código do Cedente")
      .Brancos(81, 90)
      .L(91, 91, !temMulta ? u"0" : multaFixa ? u"1" : u"2")
      .N(92, 103, multaFixa ? multa : 0, u"Valor da multa")
      .N(104, 107, temMulta && !multaFixa ? multa : 0, u"Percentual de multa")
      .NCodigo(108, 109, Trim(t.Carteira()), u"Carteira")
      .L(110, 111, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .N(112, 121, t.NumeroDocumento(), kNumeroDocumento)
      .Data(122, 129, t.Vencimento(), u"ddmmyyyy")
      .Valor(130, 142, t.ValorDocumento(), u"Valor do documento")
      .Brancos(143, 147)
      .L(148, 148, versao2 ? u"M" : u"0")
      .L(149, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 158, t.DataDocumento(), u"ddmmyyyy")
      .Brancos(159, 160)
      .L(161, 161, u"0")
      .N(162, 173, juros.digitos, u"Valor de juros de mora")
      // A date the title does not have is written as zeros.
      .Data(174, 181, desconto.data, u"ddmmyyyy")
      .N(182, 194, desconto.digitos, u"Valor do desconto");
  if (versao2)
    r.Brancos(195, 205).Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento");
  else
    r.N(195, 205, multa, u"Multa").Data(206, 213, t.DataLimitePagto(), u"ddmmyyyy").Zeros(214, 218);
  r.L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, nome)
      .A(275, 314, TiraAcentos(LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento()))
      .A(315, 326, TiraAcentos(s.Bairro()))
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, TiraAcentos(s.Cidade()))
      .A(350, 351, TiraAcentos(s.UF()))
      .A(352, 391, nome)
      .L(392, 393, u"00")
      .L(394, 394, u"0")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(r.Texto()));

  if (Trim(t.Carteira()) != u"41") return;
  const TZuvoListadeNFes& notas = t.ListaDadosNFe();
  TRegistro nfe(400);
  nfe.L(1, 1, u"2")
      .A(2, 121, s.Email())
      .Brancos(122, 350)
      .NDigitos(351, 394, notas.Count() > 0 ? notas[0].ChaveNFe() : u"", u"Chave da NF-e")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(nfe.Texto()));
}

int TZuvoBancoBS2::NotasFiscaisNoRegistro(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c400 && Trim(ZuvoTitulo.Carteira()) == u"41" ? 1 : 0;
}

void TZuvoBancoBS2::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(r.Texto());
}

std::u16string TZuvoBancoBS2::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

std::u16string TZuvoBancoBS2::CalcularNomeArquivoRemessa() {
  const TZuvoBoleto& boleto = ZuvoBoleto();
  if (!boleto.NomeArqRemessa().empty()) return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();

  const std::u16string prefixo = u"BS2_REM_" + FormatarDataRegistro(Date(), u"ddmmyyyy") + u"_";
  const std::u16string base = boleto.DirArqRemessa() + u"/" + prefixo;
  for (int n = 0; n <= 99; ++n) {
    std::u16string nome = base + IntToStrZero(n, 2) + u".rem";
    if (!FilesExists(nome)) return nome;
  }
  // The counter has two digits: a hundred and first file of the day would need another name.
  throw Exception(Format(u"Não há nome livre para o arquivo de remessa: já existem os arquivos %s00.rem a "
                         u"%s99.rem em %s",
                         {prefixo, prefixo, boleto.DirArqRemessa()}));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoBS2::LerRetorno240(const TLinhasRetorno&) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

void TZuvoBancoBS2::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(header, 95, 102, u"ddmmyyyy", 0));
  boleto.ListadeBoletos().Clear();

  // Read to the last line: the trailer is told by its record type, so a file cut after its
  // last detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 120, 129));
    t.SetNumeroDocumento(LerCampo(linha, 120, 129));
    // The nosso número as printed: the title's number (the last ten of its eleven digits) and the
    // check digit at 70, which is no part of it.
    t.SetNossoNumero(LerCampo(linha, 60, 69));
    t.SetCarteira(LerCampo(linha, 108, 109));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 110, 111));
    t.SetEspecieDoc(EspecieDocumentoToStr(LerCampo(linha, 175, 175)));
    t.SetValorDocumento(LerValor(linha, 154, 166));
    t.SetValorRecebido(LerValor(linha, 253, 265));
    t.SetDataOcorrencia(LerData(linha, 112, 119, u"ddmmyyyy"));
    if (LerInteiro(linha, 146, 153) != 0) t.SetVencimento(LerData(linha, 146, 153, u"ddmmyyyy"));
    if (LerInteiro(linha, 81, 88) != 0) t.SetDataCredito(LerData(linha, 81, 88, u"ddmmyyyy"));
  }
}

// --- Code tables --------------------------------------------------------------------------------

std::u16string TZuvoBancoBS2::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const int codigo = static_cast<int>(StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0));
  if (const char16_t* texto = Texto(kDescricoesProprias, codigo)) return texto;
  return tabelas_inter::Descricao(codigo);
}

TZuvoTipoOcorrencia TZuvoBancoBS2::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code outside the table keeps its own code on the title (see TZuvoOcorrencia).
  return kOcorrencias.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoBS2::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (const CodigoTipo* achado = PorTipo(kCodigosProprios, TipoOcorrencia)) return IntToStrZero(achado->codigo, 2);
  return tabelas_inter::Codigo(TipoOcorrencia);
}

std::u16string TZuvoBancoBS2::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return tabelas_inter::Motivo(TipoOcorrencia, CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoBancoBS2::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

}  // namespace tavro

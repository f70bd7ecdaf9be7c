#include "banks/BancoMercantil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// The detail writes duplicata mercantil, 01, for every title: another kind would be registered as
// one.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}};


// The instruction codes of the detail record. No manual of the bank's is kept: the table is the
// Part's. 09 asks the protest by its code alone, the detail having no field for its days; 04, the
// concession of an abatement, is refused naming the abatement, which the detail has no field for
// either (206-218 is zeros).
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The modality every beneficiary without a two-character one of its own works under.
constexpr std::u16string_view kModalidadePadrao = u"22";

bool TemLetra(std::u16string_view texto) {
  return std::any_of(texto.begin(), texto.end(),
                     [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

// A number typed by the host (agency, nosso número, beneficiary code) by its digits, zero-filled
// on the left to `tamanho`: punctuation and leading zeros do not count. Nothing when it has
// letters or more significant digits than fit, since its digits alone, or any cut of them, are
// another number. Zeros on the left keep the number; zeros on the right would make another one.
std::optional<std::u16string> Digitos(std::u16string_view texto, int tamanho) {
  if (TemLetra(texto)) return std::nullopt;
  std::u16string digitos = OnlyNumber(texto);
  digitos.erase(0, std::min(digitos.find_first_not_of(u'0'), digitos.size()));
  if (static_cast<int>(digitos.size()) > tamanho) return std::nullopt;
  return PadLeft(digitos, tamanho, u'0');
}

bool SoDigitos(std::u16string_view texto, size_t tamanho) {
  return texto.size() == tamanho && StrIsNumber(texto);
}

// A two-digit instruction code: blank reads 00 and a single digit is that instruction.
std::u16string Instrucao(const std::u16string& instrucao, const char16_t* nome, const std::u16string& banco) {
  const std::u16string codigo = Trim(instrucao);
  if (codigo.size() > 2 || (!codigo.empty() && !StrIsNumber(codigo)))
    throw Exception(Format(u"%s \"%s\" inválida para o %s: deve ter até 2 dígitos", {nome, instrucao, banco}));
  return PadLeft(codigo, 2, u'0');
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoMercantil::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoMercantil::TZuvoBancoMercantil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 389;
  fpDigito = 1;
  fpNome = u"Banco Mercantil";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoMercantil::Agencia4() { return NumeroObrigatorio(Cedente().Agencia(), 4, u"Agência"); }

std::u16string TZuvoBancoMercantil::CodigoCedente9() {
  return NumeroObrigatorio(Cedente().CodigoCedente(), 9, u"Código do cedente");
}

std::u16string TZuvoBancoMercantil::CampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Every part has a fixed place in the barcode and in the record: a part of another width would
  // shift every digit after it.
  // Only a blank modality takes the bank's default; one digit is that modality, zero-filled, and
  // a longer one would be cut into another modality.
  std::u16string modalidade = Trim(Cedente().Modalidade());
  if (modalidade.empty())
    modalidade = kModalidadePadrao;
  else if (modalidade.size() == 1 && SoDigitos(modalidade, 1))
    modalidade = u"0" + modalidade;
  else if (!SoDigitos(modalidade, 2))
    throw Exception(Format(u"Modalidade (pModalidade) \"%s\" inválida para o %s: deve ter 2 dígitos",
                           {Cedente().Modalidade(), fpNome}));

  const std::u16string& carteira = ZuvoTitulo.Carteira();
  if (!SoDigitos(carteira, 2))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: deve ter 2 dígitos", {carteira, fpNome}));

  const std::u16string& nossoNumero = ZuvoTitulo.NossoNumero();
  const auto numero = Digitos(nossoNumero, 6);
  if (!numero)
    throw Exception(
        Format(u"Nosso Número \"%s\" inválido para o %s: deve ter até 6 dígitos", {nossoNumero, fpNome}));

  return Agencia4() + modalidade + carteira + *numero;
}

std::u16string TZuvoBancoMercantil::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Over the same agency the nosso número shows, so the digit always belongs to the number printed.
  const std::u16string documento = CampoNossoNumero(ZuvoTitulo);
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(documento);
  fpModulo->Calcular();
  return ConverterDigitoModuloFinal();
}

std::u16string TZuvoBancoMercantil::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return CampoNossoNumero(ZuvoTitulo) + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoMercantil::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The last digit tells the bank whether the title carries a discount.
  return FormataNossoNumero(ZuvoTitulo) + CodigoCedente9() + (ZuvoTitulo.ValorDesconto() > Currency() ? u"2" : u"0");
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoMercantil::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // The agency is printed in its own box.
  return FormataNossoNumero(ZuvoTitulo).substr(4);
}

std::u16string TZuvoBancoMercantil::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + c.CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoMercantil::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .N(27, 30, Agencia4())
      .Documento(31, 45, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(46, 46)
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, u"BANCO MERCANTIL")
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 381)
      .L(382, 389, u"01600   ")
      .N(390, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoMercantil::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const bool multa = t.PercentualMulta() > 0;
  // The record carries the fine as a percentage only: an amount goes as the rate it comes to,
  // where that rate gives the same amount back.
  const int64_t percentualMulta = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // No field for these: the bank would register the title without them.
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // Interest an amount a day and the discount an amount up to its date: a rate or a percentage goes
  // as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  if (t.ValorAbatimento() > Currency()) RecusaEncargoSemCampo(fpNome, u"o abatimento");
  if (t.DataProtesto() > 0) RecusaEncargoSemCampo(fpNome, u"a data de protesto");
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(s.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 4, multa ? u"092" : u"000")
      .N(5, 17, percentualMulta, u"Percentual de multa")
      // The fine starts on its own date, or else the day after the due date; no date without one.
      .Data(18, 23, multa ? DataMultaRemessa(t) : 0, u"ddmmyy")
      .Brancos(24, 28)
      .N(29, 37, CodigoCedente9())
      .N(38, 62, t.SeuNumero())
      .L(63, 77, FormataNossoNumero(t))
      .Brancos(78, 82)
      .Documento(83, 97, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Valor(98, 107, t.ValorDocumento(), u"Valor do documento")
      .L(108, 108, u"1")
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .Zeros(143, 147)
      .L(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, Instrucao(t.Instrucao1(), u"Instrução 1", fpNome))
      .L(159, 160, Instrucao(t.Instrucao2(), u"Instrução 2", fpNome))
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, DataDescontoOuVencimento(t), u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Zeros(193, 205)
      .Zeros(206, 218)
      .L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u"", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.SacadoAvalista().NomeAvalista())
      .Brancos(382, 393)
      .L(394, 394, u"1")
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoMercantil::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(std::move(r).Texto());
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoMercantil::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry the headers and trailers only,
  // an empty line in place of every title and counts of records that are not there, and the
  // titles would never reach the bank although the remittance answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

// --- Code tables --------------------------------------------------------------------------------

// The bank's layout names 06 a settlement: it reads as one, like every other bank's; any other
// code is kept as the bank sent it.
TZuvoTipoOcorrencia TZuvoBancoMercantil::CodOcorrenciaToTipo(int CodOcorrencia) {
  return CodOcorrencia == 6 ? toRetornoLiquidado : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoMercantil::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return TipoOcorrencia == toRetornoLiquidado ? u"06" : std::u16string();
}

std::u16string TZuvoBancoMercantil::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return TipoOcorrencia == toRetornoLiquidado ? ZuvoStr(u"06-Liquidação") : std::u16string();
}

TZuvoInstrucoesRemessa TZuvoBancoMercantil::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

bool TZuvoBancoMercantil::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa) const { return true; }

void TZuvoBancoMercantil::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa) const {
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  // Sent without it, the concession would ask the bank for an abatement of nothing.
  if (tipo == toRemessaConcederAbatimento)
    throw Exception(Format(u"A instrução %s leva ao %s o valor do abatimento, e o registro detalhe do banco não tem "
                           u"campo para ele (posições 206 a 218 em zeros)",
                           {EnumName(tipo), fpNome}));
}

}  // namespace tavro

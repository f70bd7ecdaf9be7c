#include "banks/BancoUnicredSC.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "banks/BancoBradesco.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

constexpr const char16_t* kBradesco = u"BRADESCO";

bool SoDigitos(std::u16string_view texto) {
  for (char16_t c : texto)
    if (!CharIsNum(c)) return false;
  return true;
}

// Bradesco's "Espécie de Título", whole: the file is Bradesco's. CC (31, Cartão de Crédito) and
// BDP (32, Boleto de Proposta) are its note's.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"}, {u"LC", u"10"},
    {u"ND", u"11"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"BDP", u"32"}, {u"OU", u"99"},
};

}  // namespace

TZuvoBancoUnicredSC::TZuvoBancoUnicredSC(TZuvoBanco* AOwner) : TZuvoBancoUnicredRS(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  // The files and the boleto name Bradesco, the bank that collects; the layout's refusals name the
  // layout, where "BRADESCO" alone would send the reader to Bradesco's own.
  fpNome = u"UNICRED SC (BRADESCO)";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCodParametroMovimento = u"MX";
  fpModuloMultiplicadorFinal = 7;
}

// The barcode carries two digits of wallet where the remittance writes three: a wallet whose
// first digit would be dropped, or letters anywhere, would pay another title than the one
// registered. Every remittance family refuses the same wallets (the CNAB 240 segment P shared with
// Unicred writes the last two digits), so no title is registered without a boleto.
void TZuvoBancoUnicredSC::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const { CarteiraDoCodigoDeBarras(ZuvoTitulo); }

std::u16string TZuvoBancoUnicredSC::CarteiraDoCodigoDeBarras(const TZuvoTitulo& ZuvoTitulo) const {
  const std::u16string carteira = Trim(ZuvoTitulo.Carteira());
  if (!SoDigitos(carteira) || RemoveZerosEsquerda(carteira).size() > 2)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o código de barras do %s: informe até 2 dígitos",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome}));
  return carteira;
}

std::u16string TZuvoBancoUnicredSC::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string carteira = CarteiraDoCodigoDeBarras(ZuvoTitulo);
  const std::u16string campo = NumeroObrigatorio(c.Agencia(), 4, u"Agência") +
                               PadLeft(RemoveZerosEsquerda(carteira), 2, u'0') + PadLeft(ZuvoTitulo.NossoNumero(), 11, u'0') +
                               NumeroObrigatorio(c.Conta(), 7, u"Conta") + u"0";
  if (campo.size() != 25)
    throw Exception(Format(u"Campo livre do código de barras do %s deve ter 25 posições: %s", {fpNome, campo}));
  return campo;
}

std::u16string TZuvoBancoUnicredSC::GetLocalPagamento() {
  return Format(ZuvoStr(u"Pagar preferencialmente nas agencias do %s"), {std::u16string(kBradesco)});
}

void TZuvoBancoUnicredSC::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  ARemessa.Add(RegistroHeader400(NumeroRemessa, fpNumero, kBradesco));
}

std::u16string TZuvoBancoUnicredSC::GerarRegistroHeader240(int NumeroRemessa) {
  // The shared header writes the layout's name where the bank reads its own: Bradesco's is put
  // back for it, and restored however it ends.
  struct NomeDoBanco {
    std::u16string& nome;
    std::u16string proprio;
    ~NomeDoBanco() { nome = std::move(proprio); }
  } volta{fpNome, std::exchange(fpNome, kBradesco)};
  return TZuvoBancoUnicredRS::GerarRegistroHeader240(NumeroRemessa);
}

// The CNAB 400 detail is Bradesco's, with Bradesco's movement codes; the CNAB 240 segments are
// Unicred's.
TZuvoInstrucoesRemessa TZuvoBancoUnicredSC::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c400) return ocorrenciasbradesco::InstrucoesRemessa(false);
  return TZuvoBancoUnicredRS::InstrucoesRemessa(familia);
}

// The CNAB 400 detail's kinds; the CNAB 240 segment P, Unicred's, carries none.
TZuvoEspeciesDoc TZuvoBancoUnicredSC::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c400) return kEspecies;
  return {};
}

void TZuvoBancoUnicredSC::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  ExigeMultaDoDiaSeguinte(ZuvoTitulo, fpNome);
  // 157-160 carry the protest alone: Bradesco's write-off instruction is not the Unicred's.
  RecusaSemCampos(ZuvoTitulo, fpNome, {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  TZuvoSacado& s = t.Sacado();
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  const std::u16string instrucoes = ProtestoCNAB400(t);
  // "Valor a ser cobrado por Dia de Atraso": an amount a day; the one discount a fixed amount up to
  // its date, a percentage as the amount it comes to.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const std::u16string tipoSacado = DefineTipoSacado(t);
  const bool multa = t.PercentualMulta() > 0;
  const std::u16string primeiraMensagem = t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string();

  TRegistro r(400);
  // 002 to 020, the debit account Bradesco's manual numbers as optional numeric fields: zeros, as
  // Bradesco's own detail writes them, where a blank is no digit.
  r.L(1, 1, u"1")
      .Zeros(2, 20)
      .L(21, 21, u"0")
      .NCodigo(22, 24, t.Carteira(), u"Carteira")
      .L(25, 25, u"0")
      .NAgenciaConta(26, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta");
  DigitoUnico(r, 37, c.ContaDigito(), u"Dígito da conta");
  r.A(38, 62, t.SeuNumero())
      .L(63, 65, u"000")
      .L(66, 66, multa ? u"2" : u"0")
      .L(67, 70, multa ? ValorMultaRemessa(t, u"2", 4) : u"0000")
      .NDigitos(71, 81, nossoNumero, u"Nosso número")
      .A(82, 82, digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia")
      .L(93, 93, u"2")
      .Brancos(94, 94)
      .Brancos(95, 104)
      .Brancos(105, 105)
      .L(106, 106, u"2")
      .Brancos(107, 108)
      .L(109, 110, instrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"000")
      .L(143, 147, u"00000")
      .L(148, 149, especie)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 160, instrucoes)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do pagador")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, primeiraMensagem)
      .NDigitos(327, 334, s.CEP(), u"CEP do pagador")
      .A(335, 354, s.Bairro())
      .A(355, 392, s.Cidade())
      .A(393, 394, s.UF())
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  const std::u16string mensagem = MontaInstrucoesCNAB400(t, aRemessa.Count());
  if (!mensagem.empty()) aRemessa.Add(UpperCase(mensagem));
}

// --- Code tables ------------------------------------------------------------------------------------

// Its return files are Bradesco's: their codes read with Bradesco's manuals' tables, the Unicred's
// words of a code being not these files'.
TZuvoTipoOcorrencia TZuvoBancoUnicredSC::CodOcorrenciaToTipo(int CodOcorrencia) {
  return bradesco::Ocorrencias().Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoUnicredSC::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return bradesco::Ocorrencias().Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoUnicredSC::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return bradesco::Ocorrencias().Descricao(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoUnicredSC::DescricaoDoCodigo(int codigo) {
  return bradesco::Ocorrencias().Descricao(Layout240(), codigo);
}

std::u16string TZuvoBancoUnicredSC::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
}

// --- Return reading ---------------------------------------------------------------------------------

int TZuvoBancoUnicredSC::DefineTamanhoContaRemessa() { return fpTamanhoConta; }

bool TZuvoBancoUnicredSC::ValidarDadosRetorno(const std::u16string& AAgencia, const std::u16string& AContaCedente,
                                              const std::u16string& ACNPJCPF, bool AValidaCodCedente) {
  // Agency and account come from the first detail of the file; the beneficiary takes them when
  // the host reads it from the file, and letters in them would go into every barcode after.
  auto numerica = [](const std::u16string& valor, std::u16string_view nome) {
    if (SoDigitos(valor)) return;
    const std::u16string mensagem = Format(u"%s do cedente \"%s\" não é numérica", {nome, valor});
    const std::u16string local = LeituraRetorno::Local(valor);
    throw ECampoRetorno(local.empty() ? mensagem : local + u": " + mensagem);
  };
  numerica(AAgencia, u"Agência");
  numerica(AContaCedente, u"Conta");
  return TZuvoBancoUnicredRS::ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
}

}  // namespace tavro

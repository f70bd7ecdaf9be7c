#include "banks/BancoBradescoMoneyPlus.h"

#include "banks/BancoBradesco.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

bool C240(TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

int64_t Dias(TDateTime de, TDateTime ate) { return static_cast<int64_t>(ate) - static_cast<int64_t>(de); }

// No manual of Money Plus is kept: the movement codes are the layout's Part's, the kinds it gave
// "01" (a discount, the waiver of interest or fine, the payer's data in CNAB 400; the changes of
// number, value and wallet in CNAB 240) left out. The codes are Bradesco's, whose records these are.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01"},
    {TZuvoTipoOcorrencia::toRemessaBaixar, u"02"},
    {TZuvoTipoOcorrencia::toRemessaProtestoFinsFalimentares, u"03"},
    {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"04"},
    {TZuvoTipoOcorrencia::toRemessaCancelarAbatimento, u"05"},
    {TZuvoTipoOcorrencia::toRemessaAlterarVencimento, u"06"},
    {TZuvoTipoOcorrencia::toRemessaAlterarControleParticipante, u"07"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNumeroControle, u"08"},
    {TZuvoTipoOcorrencia::toRemessaProtestar, u"09"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, u"19"},
    {TZuvoTipoOcorrencia::toRemessaAlterarValorTitulo, u"20"},
    {TZuvoTipoOcorrencia::toRemessaTransferenciaCarteira, u"23"},
    {TZuvoTipoOcorrencia::toRemessaDevTransferenciaCarteira, u"24"},
    {TZuvoTipoOcorrencia::toRemessaOutrasOcorrencias, u"31"},
};

constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01"},
    {TZuvoTipoOcorrencia::toRemessaBaixar, u"02"},
    {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"04"},
    {TZuvoTipoOcorrencia::toRemessaCancelarAbatimento, u"05"},
    {TZuvoTipoOcorrencia::toRemessaAlterarVencimento, u"06"},
    {TZuvoTipoOcorrencia::toRemessaConcederDesconto, u"07"},
    {TZuvoTipoOcorrencia::toRemessaCancelarDesconto, u"08"},
    {TZuvoTipoOcorrencia::toRemessaProtestar, u"09"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, u"11"},
    {TZuvoTipoOcorrencia::toRemessaDispensarJuros, u"13"},
    {TZuvoTipoOcorrencia::toRemessaDispensarMulta, u"15"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado, u"31"},
    {TZuvoTipoOcorrencia::toRemessaNegativacaoSemProtesto, u"45"},
    {TZuvoTipoOcorrencia::toRemessaBaixaTituloNegativadoSemProtesto, u"46"},
};

// Every field it fills is 40 wide.
std::u16string Endereco(const TZuvoSacado& s) {
  return TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento();
}

}  // namespace

TZuvoBancoBradescoMoneyPlus::TZuvoBancoBradescoMoneyPlus(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"MONEYPLUS";
  fpNumero = 274;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = u"06250";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"MX";
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBradescoMoneyPlus::ConverterDigitoModuloFinal() { return bradesco::DigitoModulo11P(*fpModulo); }

std::u16string TZuvoBancoBradescoMoneyPlus::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero());
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBradescoMoneyPlus::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoBradescoMoneyPlus::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  ExigeMultaDoDiaSeguinte(ZuvoTitulo, fpNome);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  // Version 2 of the file names the bank in the detail and leaves out the instructions and the
  // first message line's field: a protest or a write-off has no place in it, the lines all go in
  // the message record.
  const bool versao2 = fpLayoutVersaoArquivo == 2;
  if (versao2 && DiasProtestoRemessa(t) > 0) RecusaEncargoSemCampo(fpNome, u"o protesto");
  if (versao2) RecusaSemCampos(t, fpNome, {.baixa = true});
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  // Bradesco's record: interest as an amount a day, the discount as an amount up to its date;
  // another kind goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // 335-394 carries the guarantor or the first message line, as in Bradesco's detail; with the
  // guarantor the message record takes four lines from the first, and a fifth is printed only.
  const bool avalista = bradesco::TemAvalista(t);
  const bool semPrimeira = versao2 || avalista;
  const std::u16string mensagem = !semPrimeira && t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string();

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Zeros(2, 20)
      .L(21, 21, u"0")
      .NCodigo(22, 24, t.Carteira(), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta")
      .CodigoObrigatorio(37, 37, Trim(c.ContaDigito()), u"Dígito da conta")
      .A(38, 52, t.SeuNumero())
      .Brancos(53, 62)
      .L(63, 65, versao2 ? u"274" : u"000")
      .L(66, 66, t.PercentualMulta() > 0 ? u"2" : u"0")
      .N(67, 70, MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome), u"Percentual de multa")
      .NDigitos(71, 81, nossoNumero, u"Nosso Número")
      .A(82, 82, digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia de antecipação")
      .A(93, 93, versao2 ? std::u16string() : DefineTipoBoleto(t))
      .Brancos(94, 105)
      .A(106, 106, versao2 ? u"" : u"2")
      .A(107, 108, versao2 ? u"01" : u"")
      .N(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Zeros(140, 147)
      .A(148, 149, DefineEspecieDoc(t))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .A(157, 160, versao2 ? std::u16string() : InstrucoesProtesto(t))
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .N(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, Endereco(s))
      .A(315, 326, s.Mensagem())
      .N(327, 334, bradesco::CEPSacado(s));
  if (avalista)
    bradesco::SacadorAvalista400(r, t);
  else
    r.A(335, 394, mensagem);
  r.N(395, 400, aRemessa.Count() + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = MensagensCNAB400(*this, t, aRemessa.Count(), semPrimeira ? 0 : 1);
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));

  // The guarantor's address goes only with version 2 of the file. City and state take
  // Bradesco's widths, which keep the title's identification and the sequence where the message
  // record has them.
  if (!versao2) return;
  const std::u16string endereco = bradesco::RegistroAvalista400(t, aRemessa.Count() + 1, [&](TRegistro& g) {
    g.NCodigo(367, 369, t.Carteira(), u"Carteira")
        .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
        .NAgenciaConta(375, 381, c.Conta(), u"Conta")
        .CodigoObrigatorio(382, 382, Trim(c.ContaDigito()), u"Dígito da conta")
        .NDigitos(383, 393, nossoNumero, u"Nosso Número")
        .A(394, 394, digito);
  });
  if (!endereco.empty()) aRemessa.Add(endereco);
}

std::u16string TZuvoBancoBradescoMoneyPlus::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::InstrucoesProtesto400(*this, ZuvoTitulo);
}

std::u16string TZuvoBancoBradescoMoneyPlus::DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = PrimeiroDiaAposVencimento(DataJurosRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMoraJuros(ZuvoTitulo, AFormat);
}

std::u16string TZuvoBancoBradescoMoneyPlus::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = PrimeiroDiaAposVencimento(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMulta(ZuvoTitulo, AFormat);
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBradescoMoneyPlus::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacadoAvalista& avalista = t.Sacado().SacadoAvalista();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string emissao = DefineResponsEmissao();
  // Bradesco's segments: interest an amount a day or a monthly rate (C018), another kind as the
  // one of them it comes to exactly, a code of the host's own with the amount as the host gave it;
  // the discount in any kind of C021.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = CodigoJurosFebraban(t, juros);
  const std::array<DescontoRegistro, 3> descontos = DescontosFebraban(t, 2, fpNome);
  const DescontoRegistro& desconto = descontos[0];
  const TStringList& mensagens = t.Mensagem();
  auto mensagem = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };
  // The protest as the instruction asks it: none beside a write-off or a withdrawal of the protest.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool baixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
  const std::u16string cep = bradesco::CEPSacado(s);
  // Three segments a title, numbered by its place in the list.
  const int base = ZuvoBoleto().ListadeBoletos().IndexOf(&t) * 3;

  auto segmento = [&](char16_t letra, int n) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, base + n, u"Sequência do registro")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .N(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P', 1);
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .CodigoObrigatorio(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .NCodigo(38, 40, t.Carteira(), u"Carteira")
      .Zeros(41, 45)
      .NDigitos(46, 56, t.NossoNumero(), u"Nosso Número")
      .A(57, 57, CalcularDigitoVerificador(t))
      .N(58, 58, DefineCaracTitulo(t))
      .L(59, 59, u"1")
      .L(60, 60, u"1")
      .N(61, 61, emissao)
      .N(62, 62, emissao)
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
      .N(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .Codigo(196, 220, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .N(221, 221, CodigoProtestoFebraban(t))
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 224, baixa ? u"1" : u"2")
      .N(225, 227, baixa ? Dias(t.Vencimento(), t.DataBaixa()) : 0, u"Dias para baixa")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q', 2);
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, Endereco(s))
      .A(114, 128, s.Bairro())
      .N(129, 133, Copy(cep, 1, 5))
      .N(134, 136, Copy(cep, 6, 3))
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, TipoAvalistaFebraban(t))
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 240);

  TRegistro r = segmento(u'R', 3);
  // The second and third discounts were refused above: their columns say none.
  DescontosEMultaSegmentoR(r, t, descontos[1], descontos[2], MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome));
  r.Brancos(90, 99)
      // Mensagem 3 and 4, printed in the boleto's instructions, as in Bradesco's segment.
      .A(100, 139, mensagem(0))
      .A(140, 179, mensagem(1))
      .Brancos(180, 199)
      .Zeros(200, 215)
      .Brancos(216, 216)
      .Zeros(217, 228)
      .Brancos(229, 230)
      .L(231, 231, u"3")
      .Brancos(232, 240);
  // The batch trailer counts the segments written.
  fpQtdRegsLote += 3;
  return p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int CodOcorrencia) {
  return ocorrenciasbradesco::Tipo(C240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Codigo(C240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Descricao(C240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoBradescoMoneyPlus::DescricaoDoCodigo(int codigo) {
  return ocorrenciasbradesco::DescricaoDoCodigo(C240(*this), codigo);
}

std::u16string TZuvoBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                         int CodMotivo) {
  return DescricaoMotivoMoneyPlus(TipoOcorrencia, CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoBancoBradescoMoneyPlus::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

std::u16string_view TZuvoBancoBradescoMoneyPlus::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160";
}

}  // namespace tavro

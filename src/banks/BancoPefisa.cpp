#include "banks/BancoPefisa.h"

#include <array>
#include <string_view>

#include "banks/BancoC6.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"DS", u"02"}, {u"NP", u"03"}, {u"NS", u"04"},  {u"REC", u"05"}, {u"LC", u"06"},
    {u"FC", u"07"}, {u"CN", u"08"}, {u"CT", u"09"}, {u"CQ", u"10"},  {u"CS", u"11"},  {u"MS", u"12"},
    {u"ND", u"13"}, {u"DD", u"15"}, {u"CPS", u"17"}, {u"FT", u"31"}, {u"OUT", u"99"},
};

// Every line the bank receives is upper-case and without accents. Accents go first, so an accented
// letter comes out upper-case too.
std::u16string Texto(const std::u16string& linha) { return UpperCase(TiraAcentos(linha)); }

// The account the file names and the one the beneficiary holds, compared as numbers: the
// beneficiary's account is held zero-filled to twelve digits and the file's field has eleven.
std::u16string SemZerosAEsquerda(const std::u16string& texto) {
  const std::u16string t = Trim(texto);
  const size_t primeiro = t.find_first_not_of(u'0');
  return primeiro == std::u16string::npos ? std::u16string() : t.substr(primeiro);
}

TDateTime Desde2000(TDateTime data) { return data >= EncodeDate(2000, 1, 1) ? data : 0; }

}  // namespace

TZuvoBancoPefisa::TZuvoBancoPefisa(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"PEFISA";
  fpNumero = 174;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"";
}

std::u16string TZuvoBancoPefisa::GetLocalPagamento() { return ZuvoStr(u"Pagavel em toda rede bancaria"); }

void TZuvoBancoPefisa::EhObrigatorioAgenciaDV() {}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoPefisa::ConverterDigitoModuloFinal() { return c6::DigitoNossoNumero(*fpModulo); }

std::u16string TZuvoBancoPefisa::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return c6::CampoLivre(Cedente(), ZuvoTitulo);
}

std::u16string TZuvoBancoPefisa::ConverterTipoPagamento(TTipo_Pagamento ATipoPagamento) {
  switch (ATipoPagamento) {
    case TTipo_Pagamento::tpAceita_Qualquer_Valor: return u"1";
    case TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo: return u"2";
    case TTipo_Pagamento::tpSomente_Valor_Minimo: return u"4";
    default: return u"3";
  }
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoPefisa::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return u"0" + ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero() + u" " + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoPefisa::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + u"/" + Cedente().CodigoCedente();
}

// --- Records ------------------------------------------------------------------------------------

// Pefisa's own codes, in the one family the layout writes.
TZuvoEspeciesDoc TZuvoBancoPefisa::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

std::u16string TZuvoBancoPefisa::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  return c6::RegistroMensagens(ZuvoTitulo, nRegistro);
}

void TZuvoBancoPefisa::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  ARemessa.Add(Texto(c6::Cabecalho(Cedente(), NumeroRemessa, u"174", std::u16string(12, u' '))));
}

std::u16string TZuvoBancoPefisa::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não implementado CNAB240"));
}

void TZuvoBancoPefisa::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();

  // One line of 710: C6's 400 positions, then the beneficiary, the e-mail, two more discounts and
  // the partial-payment rules.
  TRegistro r(710);
  c6::EscreveDetalhe(*this, t, aRemessa.Count() + 1, {c.CodigoTransmissao(), u"   ", DefineAceite(t), u"Código de transmissão"}, r);
  r.L(401, 402, u"0" + DefineTipoInscricao())
      .Documento(403, 416, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .A(417, 456, c.NomeCedente())
      .A(457, 496, c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento())
      .A(497, 511, c.Cidade())
      .A(512, 513, c.UF());
  if (Trim(c.CEP()).empty())
    r.Brancos(514, 521);
  else
    r.NDigitos(514, 521, c.CEP(), u"CEP do cedente");
  r.A(522, 641, t.Sacado().Email());

  // An absent discount is blank here, not zeros as the first discount is. Each is an amount up to
  // its date (the due date for one given without).
  auto desconto = [&](int ini, int n, std::u16string_view nome) {
    const DescontoRegistro d = DescontoRemessa(t, n, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
    if (Desde2000(d.data) != 0)
      r.Data(ini, ini + 5, d.data, u"ddmmyy");
    else
      r.Brancos(ini, ini + 5);
    if (d.digitos > 0)
      r.N(ini + 6, ini + 18, d.digitos, nome);
    else
      r.Brancos(ini + 6, ini + 18);
  };
  desconto(642, 2, u"Valor do desconto 2");
  desconto(661, 3, u"Valor do desconto 3");

  // The limits of a partial payment: amounts, or percentages when the indicator says so. Written
  // as amounts under "P", they would be read as that many per cent.
  const bool faixa = t.ValorMinPagamento() != Currency() && t.ValorMaxPagamento() != Currency();
  const bool percentual = faixa && t.PercentualMinPagamento() > Currency();
  auto limite = [&r, percentual](int ini, Currency valor, Currency percentualLimite, std::u16string_view nome) {
    if (valor == Currency())
      r.Brancos(ini, ini + 12);
    else
      r.Valor(ini, ini + 12, percentual ? percentualLimite : valor, nome);
  };
  r.L(680, 680, ConverterTipoPagamento(t.TipoPagamento()))
      .L(681, 681, !faixa ? u" " : percentual ? u"P" : u"V");
  limite(682, t.ValorMinPagamento(), t.PercentualMinPagamento(), u"Pagamento mínimo");
  limite(695, t.ValorMaxPagamento(), t.PercentualMaxPagamento(), u"Pagamento máximo");
  r.Brancos(708, 708);
  if (t.QtdePagamentoParcial() == 0)
    r.Brancos(709, 710);
  else
    r.N(709, 710, t.QtdePagamentoParcial(), u"Quantidade de pagamentos parciais");

  aRemessa.Add(Texto(std::move(r).Texto()));
  const std::u16string mensagens = MontaInstrucoesCNAB400(t, aRemessa.Count());
  if (!mensagens.empty()) aRemessa.Add(Texto(mensagens));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoPefisa::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string codigo = Trim(LerCampo(cabecalho, 39, 50));
  const std::u16string conta = Trim(LerCampo(cabecalho, 27, 37));
  const std::u16string digitoConta = LerCampo(cabecalho, 38, 38);
  const std::u16string codigoEmpresa = conta + digitoConta;

  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));
  if (LerInteiro(cabecalho, 95, 100, 0) > 0) boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  if (LerInteiro(cabecalho, 380, 385) > 0) boleto.SetDataCreditoLanc(LerData(cabecalho, 380, 385, u"ddmmyy"));

  // A file of a single line has no beneficiary line and fails here with the list's index message.
  const std::u16string& primeira = ARetorno[1];
  const bool cpf = LerInteiro(primeira, 2, 3, 0) == 11;
  const std::u16string documento = cpf ? LerCampo(primeira, 7, 17) : LerCampo(primeira, 4, 17);

  const bool leCedente = boleto.LeCedenteRetorno();
  const TZuvoCedente& atual = Cedente();
  const std::u16string empresa = SemZerosAEsquerda(codigoEmpresa);
  if (!leCedente && (empresa != SemZerosAEsquerda(atual.CodigoTransmissao()) ||
                     empresa != SemZerosAEsquerda(atual.Conta() + atual.ContaDigito())))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido"));

  // Changed on a copy and replaced whole. The kind goes first, so the document is validated as what
  // the file says it is; a document the validator refuses is left as it was and the payments are
  // still read.
  TZuvoCedente cedente = Cedente();
  cedente.SetTipoInscricao(cpf ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  if (leCedente) {
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetCodigoCedente(codigo);
    cedente.SetNomeCedente(u"");
    cedente.SetAgencia(u"");
    cedente.SetAgenciaDigito(u"");
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
    cedente.SetCodigoTransmissao(codigoEmpresa);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    LerDetalheRetorno400(t, linha);
    // The bank echoes the company's columns: 38-62 carry the document number and 117-126 the seu
    // número (sent at 111-120), as the remittance writes them. Read the other way round, the host's
    // document number would come back in the seu número and be lost.
    t.SetNumeroDocumento(TrimRight(LerCampo(linha, 38, 62)));
    t.SetSeuNumero(LerCampo(linha, 117, 126));
  }
}

// --- Code tables ----------------------------------------------------------------------------------

std::u16string TZuvoBancoPefisa::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ZuvoStr(c6::DescricaoRetorno(TipoOcorrencia, true));
}

TZuvoTipoOcorrencia TZuvoBancoPefisa::CodOcorrenciaToTipo(int CodOcorrencia) {
  return c6::TipoRetorno(CodOcorrencia, true);
}

std::u16string TZuvoBancoPefisa::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return c6::CodigoRetorno(TipoOcorrencia, true);
}

std::u16string TZuvoBancoPefisa::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return ZuvoStr(c6::DescricaoMotivo(TipoOcorrencia, CodMotivo, true));
}

TZuvoInstrucoesRemessa TZuvoBancoPefisa::InstrucoesRemessa(TZuvoLayoutRemessa) const { return c6::Instrucoes(true); }

std::u16string_view TZuvoBancoPefisa::ColunasDoProtesto(TZuvoLayoutRemessa) const { return c6::kColunasDoProtesto; }

}  // namespace tavro

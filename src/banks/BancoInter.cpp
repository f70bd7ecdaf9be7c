#include "banks/BancoInter.h"

#include <cmath>
#include <cstdint>

#include "banks/BancoOriginal.h"
#include "banks/TabelasInter.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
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

// The duplicata the layout writes as 01, and the bank's manual's one value, 99 (Outros).
// The manual's kinds: "99 (Outros)" of the remittance and "01 – Duplicata Mercantil" of the return.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}, {u"OU", u"99"}};

// "Identificação da ocorrência: 01 (Remessa)": the manual's remittance registers titles only.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {{toRemessaRegistrar, u"01"}};


// The manual's "Identificação de ocorrência" (090 a 091) of the return, whole, in its words; 02,
// "Em aberto" there, in those its trailer counts the code's records by, which tell the host the
// entry was confirmed.
constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoBaixaSimples},
};

constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Confirmação de entradas/boletos emitidos"},
    {3, u"03-Erro"},
    {6, u"06-Pago"},
    {7, u"07-Baixado"},
};

// One family only: the rows serve as those both families share.
constexpr TabelasOcorrencia kOcorrencias{{}, {}, kRetorno, {}, {}, kDescricao};

// The bank takes a payment limit of 30 or 60 days after the due date; any other gives none.
std::u16string DiasLimitePagamento(const TZuvoTitulo& t) {
  if (t.DataLimitePagto() == 0) return u"00";
  const int64_t dias = std::llround(t.DataLimitePagto() - t.Vencimento());
  return dias == 30 ? u"30" : dias == 60 ? u"60" : u"00";
}

std::u16string CodigoDesconto(TZuvoTipoDesconto tipo) {
  switch (tipo) {
    case TZuvoTipoDesconto::tdValorFixoAteDataInformada: return u"1";
    case TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido: return u"2";
    case TZuvoTipoDesconto::tdValorAntecipacaoDiaUtil: return u"3";
    case TZuvoTipoDesconto::tdPercentualAteDataInformada: return u"4";
    case TZuvoTipoDesconto::tdPercentualSobreValorNominalDiaCorrido: return u"5";
    case TZuvoTipoDesconto::tdPercentualSobreValorNominalDiaUtil: return u"6";
    default: return u"0";
  }
}

// The bank's beneficiary code carries a check digit after its seven digits: the barcode takes
// only the seven ("12345678" enters as "1234567").
std::u16string CodigoNoCodigoBarras(const std::u16string& codigo) {
  const std::u16string aparado = Trim(codigo);
  return aparado.size() > 7 ? aparado.substr(0, 7) : aparado;
}

// Address parts joined by single blanks, so a missing part leaves no double blank.
std::u16string EnderecoSacado(const TZuvoSacado& s) {
  // Its one field is 40 wide.
  return RemoverEspacosDuplos(TiraAcentos(TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) +
                                          u" " + s.Complemento() + u" " +
                                          s.Bairro() + u" " + s.Cidade() + u" " + s.UF()));
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoInter::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoInter::TZuvoBancoInter(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 77;
  fpDigito = 9;
  fpNome = u"INTER";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
  fpCodigosMoraAceitos = u"012";
}

std::u16string TZuvoBancoInter::GetLocalPagamento() { return ZuvoStr(u"Pagavel em qualquer banco até o vencimento."); }

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBancoInter::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  if (StrToInt64Def(t.NossoNumero(), 0) == 0)
    throw Exception(ZuvoStr(u"Banco " + fpAOwner->Nome() + u" Nosso Número não Informado"));

  // Agency, wallet and code are refused rather than cut: a barcode with another one would pay
  // another account.
  TRegistro corpo = TRegistro::Parte(43, TRegistro::kCodigoDeBarras);
  corpo.N(1, 3, fpNumero)
      .L(4, 4, u"9")
      .L(5, 8, CalcularFatorVencimento(t.Vencimento()))
      .L(9, 18, FormatarValorCodigoBarras(t.ValorDocumento()))
      .NAgenciaConta(19, 22, Cedente().Agencia(), u"Agência")
      .NCodigo(23, 25, t.Carteira(), u"Carteira")
      .NCodigo(26, 32, CodigoNoCodigoBarras(Cedente().CodigoCedente()), u"Código do Cedente")
      .NDigitos(33, 43, t.NossoNumero(), u"Nosso Número");
  const std::u16string codigo = std::move(corpo).Texto();
  return codigo.substr(0, 4) + CalcularDigitoCodigoBarras(codigo) + codigo.substr(4);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoInter::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string n = PadLeft(ZuvoTitulo.NossoNumero(), 11, u'0');
  return Cedente().Agencia() + Cedente().AgenciaDigito() + u"/" + ZuvoTitulo.Carteira() + u"/" + n.substr(0, 10) +
         u"-" + n.substr(10, 1);
}

std::u16string TZuvoBancoInter::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + Cedente().AgenciaDigito() + u"/" + Cedente().Conta();
}

// --- Remittance records -------------------------------------------------------------------------

void TZuvoBancoInter::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  fNumeroRemessa = NumeroRemessa;
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .Brancos(27, 46)
      .A(47, 76, Cedente().NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, fpNome)
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 110)
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .N(395, 400, 1);
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoInter::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  const double multa = t.PercentualMulta();
  const bool multaFixa = t.MultaValorFixo();
  const bool comJuros = t.ValorMoraJuros() > Currency();
  // 160: "1" an amount a day, "2" a percentage "a ser cobrado por dia de atraso"; 184: the kinds
  // of discount under the bank's codes, an amount at 185-197 or a percentage at 198-201.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaDiaria}, 2, fpNome);
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1,
                      {TZuvoTipoDesconto::tdValorFixoAteDataInformada, TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido,
                       TZuvoTipoDesconto::tdValorAntecipacaoDiaUtil, TZuvoTipoDesconto::tdPercentualAteDataInformada,
                       TZuvoTipoDesconto::tdPercentualSobreValorNominalDiaCorrido,
                       TZuvoTipoDesconto::tdPercentualSobreValorNominalDiaUtil},
                      2, fpNome);
  const bool descontoPercentual = DescontoPercentual(desconto.tipo);
  // The second and third discounts of the type 2 record have no code: each is an amount or a
  // percentage up to its date ("Valor fixo desconto 2", "Percentual desconto 2").
  auto descontoAteData = [&](int n) {
    return DescontoRemessa(t, n, {TZuvoTipoDesconto::tdValorFixoAteDataInformada, TZuvoTipoDesconto::tdPercentualAteDataInformada},
                           2, fpNome);
  };
  const DescontoRegistro desconto2 = descontoAteData(2), desconto3 = descontoAteData(3);
  const TStringList& mensagens = t.Mensagem();
  auto mensagem = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };
  // The record has no field for a protest: the bank would register the title without it.
  if (t.DataProtesto() > 0) RecusaEncargoSemCampo(fpNome, u"a data de protesto");
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Brancos(2, 20)
      .L(21, 27, u"1120001")
      .NAgenciaConta(28, 37, c.Conta() + c.ContaDigito(), u"Conta")
      .A(38, 62, t.SeuNumero())
      .Brancos(63, 65)
      .L(66, 66, multa <= 0 ? u"0" : multaFixa ? u"1" : u"2")
      .N(67, 79, multaFixa ? valorMulta : 0, u"Valor da multa")
      .N(80, 83, multaFixa ? 0 : valorMulta, u"Percentual de multa")
      // "Data da multa" and "Data da mora": the first day charged, one on or before the due date
      // being the day after it.
      .Data(84, 89, TZuvoBancoOriginal::DiaDaCobranca(DataMultaRemessa(t), t), u"ddmmyy")
      .Zeros(90, 100)
      .Brancos(101, 108)
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 141, DiasLimitePagamento(t))
      .Brancos(142, 147)
      .Direita(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Brancos(151, 159);
  if (!comJuros)
    r.L(160, 160, u"0").Zeros(161, 173).Zeros(174, 177);
  else if (juros.unidade == UnidadeJuros::ValorDia)
    r.L(160, 160, u"1").N(161, 173, juros.digitos, u"Valor de juros de mora").Zeros(174, 177);
  else
    r.L(160, 160, u"2").Zeros(161, 173).N(174, 177, juros.digitos, u"Taxa de juros");
  r.Data(178, 183, TZuvoBancoOriginal::DiaDaCobranca(DataJurosRemessa(t), t), u"ddmmyy")
      .L(184, 184, CodigoDesconto(desconto.tipo))
      .N(185, 197, descontoPercentual ? 0 : desconto.digitos, u"Valor do desconto")
      .N(198, 201, descontoPercentual ? desconto.digitos : 0, u"Percentual de desconto")
      .Data(202, 207, desconto.data, u"ddmmyy")
      .Valor(208, 220, t.ValorAbatimento(), u"Valor do abatimento")
      .L(221, 222, DefineTipoSacado(t))
      .Documento(223, 236, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(237, 276, TiraAcentos(s.NomeSacado()))
      .A(277, 316, EnderecoSacado(s))
      .NDigitos(317, 324, s.CEP(), u"CEP do sacado")
      .A(325, 394, mensagem(0))
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(r.Texto()));

  // Messages 2 to 5 and the second and third discounts go in the optional type 2 record.
  if (mensagens.Count() < 2 && desconto2.digitos == 0 && desconto3.digitos == 0) return;
  TRegistro m(400);
  m.L(1, 1, u"2")
      .A(2, 79, mensagem(1))
      .A(80, 157, mensagem(2))
      .A(158, 235, mensagem(3))
      .A(236, 313, mensagem(4));
  auto descontoN = [&m](int ini, const DescontoRegistro& d) {
    const bool percentual = DescontoPercentual(d.tipo);
    m.Data(ini, ini + 5, d.data, u"ddmmyy")
        .N(ini + 6, ini + 18, percentual ? 0 : d.digitos, u"Valor do desconto")
        .N(ini + 19, ini + 22, percentual ? d.digitos : 0, u"Percentual de desconto");
  };
  descontoN(314, desconto2);
  m.Brancos(337, 346);
  descontoN(347, desconto3);
  m.Brancos(370, 379)
      .Zeros(380, 390)
      .Brancos(391, 394)
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(m.Texto()));
}

void TZuvoBancoInter::GerarRegistroTrailler400(TStringList& ARemessa) {
  // "Quantidade de boletos": the titles, not the message records beside them.
  TRegistro r(400);
  r.L(1, 1, u"9")
      .N(2, 7, ZuvoBoleto().ListadeBoletos().Count())
      .Brancos(8, 394)
      .N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(r.Texto());
}

std::u16string TZuvoBancoInter::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

std::u16string TZuvoBancoInter::CalcularNomeArquivoRemessa() {
  TZuvoBoleto& boleto = ZuvoBoleto();
  fNumeroRemessa = boleto.NumeroArquivo();
  // Seven digits at least; a longer number keeps all of its digits.
  const std::u16string numero = IntToStr(boleto.NumeroArquivo());
  boleto.SetNomeArqRemessa(u"CI400_001_" + (numero.size() < 7 ? PadLeft(numero, 7, u'0') : numero) + u".rem");
  return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoInter::LerRetorno240(const TLinhasRetorno&) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

void TZuvoBancoInter::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = Cedente();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(header, 47, 76));
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));
  boleto.ListadeBoletos().Clear();

  // Read to the last line: the trailer is told by its record type, so a file cut after its
  // last detail loses no title.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    if (boleto.LeCedenteRetorno()) {
      c.SetNomeCedente(nome);
      c.SetAgencia(LerCampo(linha, 24, 27));
      c.SetConta(LerCampo(linha, 28, 37));
    }
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 98, 107));
    t.SetCarteira(LerCampo(linha, 87, 89));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 90, 91));
    if (t.OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado)
      t.DescricaoMotivoRejeicaoComando().Add(LerCampo(linha, 241, 380));
    t.SetDataOcorrencia(LerData(linha, 92, 97, u"ddmmyy"));
    t.SetEspecieDoc(u"DM");
    if (LerInteiro(linha, 119, 124) != 0) t.SetVencimento(LerData(linha, 119, 124, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 125, 137));
    t.SetValorRecebido(LerValor(linha, 160, 172));
    t.SetNossoNumero(LerCampo(linha, 71, 81));
    t.Sacado().SetNomeSacado(LerCampo(linha, 182, 221));
    t.Sacado().SetCNPJCPF(Trim(LerCampo(linha, 227, 240)));
    if (LerInteiro(linha, 173, 178) != 0) t.SetDataCredito(LerData(linha, 173, 178, u"ddmmyy"));
  }
}

// --- Code tables --------------------------------------------------------------------------------

std::u16string TZuvoBancoInter::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(false, static_cast<int>(StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0)));
}

TZuvoTipoOcorrencia TZuvoBancoInter::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code outside the bank's short table keeps its own code on the title (see TZuvoOcorrencia),
  // rather than reading as no occurrence, which would describe it as an entry confirmed.
  return kOcorrencias.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoInter::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return tabelas_inter::Codigo(TipoOcorrencia);
}

std::u16string TZuvoBancoInter::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return tabelas_inter::Motivo(TipoOcorrencia, CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoBancoInter::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

}  // namespace tavro

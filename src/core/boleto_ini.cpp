// The component's INI configuration: the reader takes beneficiary, bank, account, web-service
// settings, titles to issue and a query filter; the writer gives the configuration and the titles
// as a return file left them. Both share the configuration sections, not the title keys.
#include <cmath>
#include <string_view>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/inifile.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

namespace {

using sv = std::u16string_view;

// Thrown from three places: LerBanco when the bank kind is outside the list or when no bank is
// selected once its keys are read, and LerTitulos before the first title is created.
constexpr char16_t kSemBanco[] = u"Banco não definido ou não implementado no ZuvoBoleto!";

// The test is by name: the trimmed Nome must equal this text, accent and case included. LerBanco
// and LerTitulos both rest on it, so if the name a missing bank carries were changed, they would
// accept a component without a bank.
bool SemBanco(TZuvoBoleto& b) { return Trim(b.Banco().Nome()) == u"Não definido"; }

// ---- Reading values ----

// An ordinal that names no value of its enumeration is unreadable, like a text that is not a
// number: the key's default, never a value without meaning.
template <ZuvoEnum E>
E LerEnum(const TMemIniFile& ini, sv secao, sv chave, E padrao) {
  // Stays unset unless the ordinal is accepted, so it is used only on the success branch. The
  // value is read as 64 bits so that a number such as 4294967297 is refused instead of being cut
  // down to a valid 1.
  E valor;
  return TryEnumFromOrdinal(ini.ReadInt64(secao, chave, Ord(padrao)), valor) ? valor : padrao;
}

// The beneficiary is a natural or a legal person, nothing else.
TZuvoPessoa LerPessoaCedente(const TMemIniFile& ini, sv secao, sv chave, TZuvoPessoa padrao) {
  // The narrower enumeration does the filtering and ToPessoa brings the result back to the type
  // the component stores. When the key is missing, the ordinal of the default takes the same
  // route, so the ordinals of both enumerations have to agree.
  TZuvoPessoaCedente valor;
  return TryEnumFromOrdinal(ini.ReadInt64(secao, chave, Ord(padrao)), valor) ? ToPessoa(valor) : padrao;
}

// A decimal number of the value. One too large for an amount is refused rather than replaced.
Currency LerValor(const TMemIniFile& ini, sv secao, sv chave, Currency padrao) {
  // NAN as the default marks a key that gave no number, which keeps a written 0 apart from a
  // missing key: the 0 is stored as zero, the missing key gives padrao.
  const double d = ini.ReadFloat(secao, chave, NAN);
  // The default goes back as the Currency it was, without a detour through double.
  if (std::isnan(d)) return padrao;
  // The test is made on the scaled double, before the conversion, and 9.2e18 lies just under the
  // 64-bit signed limit of about 9.223e18. With a scale of 10000, for example, amounts from 920
  // trillion up are refused. An infinite value is refused here too, and the sign does not matter.
  if (std::fabs(d) * Currency::kScale >= 9.2e18)
    throw Exception(ZuvoStr(Format(u"Valor fora do limite em [%s] %s: %s", {secao, chave, ini.ReadString(secao, chave, {})})));
  return Currency::FromDouble(d);
}

// Lines kept in one value, "|" between them.
std::u16string LerLinhas(const TMemIniFile& ini, sv secao, sv chave, sv padrao) {
  // There is no escape for "|": each one becomes a line break, so "A|B|" gives the lines A and B.
  // The replacement also runs over the default the caller passes.
  return FastStringReplace(ini.ReadString(secao, chave, padrao), u"|", u"\r\n", {rfReplaceAll});
}

// The counterpart of LerLinhas, needed because an INI value holds one line only.
std::u16string JuntarLinhas(const TStringList& linhas) {
  // The lines A and B become "A|B|", and a list without lines gives an empty text. A line that
  // itself holds a CR LF pair gives two separators, so it reads back with an empty line in
  // between.
  std::u16string out;
  for (const std::u16string& linha : linhas) {
    // A break inside a line would end the value; it separates lines as well as any.
    for (char16_t c : linha) out.push_back(c == u'\r' || c == u'\n' ? u'|' : c);
    // Added after the last line as well, so an empty line at the end of the list still leaves its
    // mark: A followed by an empty line is "A||".
    out.push_back(u'|');
  }
  return out;
}

// ---- Sections read ----

void LerCedente(TZuvoBoleto& b, const TMemIniFile& ini) {
  // LerArqIni looks for this section as "Cedente"; the two spellings have to name the same
  // section, so this depends on a lookup that ignores case.
  constexpr sv S = u"CEDENTE";
  TZuvoCedente& c = b.Cedente();
  // The person kind first: the document is validated as a CPF or a CNPJ by it. Given by neither
  // key, it stays as it is: a natural person must not turn into a legal one with a CPF.
  const TZuvoPessoa tipoPessoa = LerPessoaCedente(ini, S, u"TipoPessoa", c.TipoInscricao());
  // TipoInscricao wins over TipoPessoa, which serves only as its default: TipoPessoa=1 alone gives
  // 1, and together with TipoInscricao=0 it gives 0.
  c.SetTipoInscricao(LerPessoaCedente(ini, S, u"TipoInscricao", tipoPessoa));
  // Here and in the other text keys down to CONVENIO the current value is the default, so a
  // section that names a few keys changes those and keeps the rest.
  c.SetNome(ini.ReadString(S, u"Nome", c.Nome()));
  c.SetFantasiaCedente(ini.ReadString(S, u"FantasiaCedente", c.FantasiaCedente()));
  c.SetCNPJCPF(ini.ReadString(S, u"CNPJCPF", c.CNPJCPF()));
  c.SetLogradouro(ini.ReadString(S, u"Logradouro", c.Logradouro()));
  c.SetNumeroRes(ini.ReadString(S, u"Numero", c.NumeroRes()));
  c.SetBairro(ini.ReadString(S, u"Bairro", c.Bairro()));
  c.SetCidade(ini.ReadString(S, u"Cidade", c.Cidade()));
  c.SetCEP(ini.ReadString(S, u"CEP", c.CEP()));
  c.SetComplemento(ini.ReadString(S, u"Complemento", c.Complemento()));
  c.SetUF(ini.ReadString(S, u"UF", c.UF()));
  c.SetTelefone(ini.ReadString(S, u"Telefone", c.Telefone()));
  c.SetCodigoCedente(ini.ReadString(S, u"CodigoCedente", c.CodigoCedente()));
  c.SetModalidade(ini.ReadString(S, u"MODALIDADE", c.Modalidade()));
  c.SetCodigoTransmissao(ini.ReadString(S, u"CODTRANSMISSAO", c.CodigoTransmissao()));
  c.SetConvenio(ini.ReadString(S, u"CONVENIO", c.Convenio()));
  c.SetCaracTitulo(LerEnum(ini, S, u"CaracTitulo", c.CaracTitulo()));
  c.SetTipoCarteira(LerEnum(ini, S, u"TipoCarteira", c.TipoCarteira()));
  // Stored as the ordinal of a list that starts at 1.
  if (ini.ValueExists(S, u"TipoDocumento")) {
    // Worked through: a key of 0 is stored as 1. The default is the current value less 1, so an
    // unreadable number comes back to the current type after the addition.
    const int atual = static_cast<int>(c.TipoDocumento());
    // Widened before the 1 is added: a key of 2147483647 would overflow an int.
    const int64_t valor = int64_t{ini.ReadInteger(S, u"TipoDocumento", atual - 1)} + 1;
    // Compared as a number before the cast, so the enumeration never receives a value it does not
    // name. Any other number leaves the document type as it was.
    if (valor == static_cast<int>(TZuvoTipoDocumento::Tradicional) ||
        valor == static_cast<int>(TZuvoTipoDocumento::Escritural))
      c.SetTipoDocumento(static_cast<TZuvoTipoDocumento>(valor));
  }
  // LerConta reads the same key from the account section and runs later, so a digit given there
  // replaces this one.
  c.SetDigitoVerificadorAgenciaConta(
      ini.ReadString(S, u"DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta()));
  c.SetIdentDistribuicao(LerEnum(ini, S, u"IdentDistribuicao", c.IdentDistribuicao()));
  c.SetOperacao(ini.ReadString(S, u"Operacao", c.Operacao()));
  c.SetTipoInscricao(LerPessoaCedente(ini, S, u"TipoInscricao", c.TipoInscricao()));
  // Unlike the fields above, the PIX data does not fall back to the current values: a beneficiary
  // section without these keys clears the key and its type.
  c.PIX().Chave = ini.ReadString(S, u"PIX.Chave", u"");
  const int tipoChave = ini.ReadInteger(S, u"PIX.TipoChavePIX", 0);
  // The range is checked before the cast; a number below 0 or past tchAleatoria is taken as no key
  // type.
  c.PIX().TipoChave = tipoChave >= 0 && tipoChave <= static_cast<int>(TZuvoPIXTipoChave::tchAleatoria)
                          ? static_cast<TZuvoPIXTipoChave>(tipoChave)
                          : TZuvoPIXTipoChave::tchNenhuma;
  // The layout belongs to the print driver, not to the beneficiary: without a linked driver the
  // key has no effect.
  if (TZuvoBoletoFCClass* driver = b.ZuvoBoletoFC())
    driver->SetLayOut(LerEnum(ini, S, u"LAYOUTBOL", driver->LayOut()));
  // The writer names this key ResponEmissao: a written configuration reads back with it.
  c.SetResponEmissao(LerEnum(ini, S, u"RespEmis", LerEnum(ini, S, u"ResponEmissao", c.ResponEmissao())));
}

// Works in three steps: it stores the settings that do not wait for the bank, selects the bank,
// then applies what the bank's layout holds. Nothing is undone on failure, so when the selection
// throws, the settings of the first step have already changed.
void LerBanco(TZuvoBoleto& b, const TMemIniFile& ini) {
  constexpr sv S = u"BANCO";
  TZuvoBanco& banco = b.Banco();
  const int numero = ini.ReadInteger(S, u"Numero", 0);
  // IndiceZuvo wins, with TipoCobranca as the alternative key. 0 means that neither named a kind.
  const int indice = ini.ReadInteger(S, u"IndiceZuvo", ini.ReadInteger(S, u"TipoCobranca", 0));
  // The key holds a choice, not the layout's number: 0 is c240 and any other number is c400, so
  // even CNAB=240 selects c400. The current layout is turned into the same 0 or 1 to serve as the
  // default.
  if (ini.ValueExists(S, u"CNAB")) {
    const int atual = b.LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 0 : 1;
    b.SetLayoutRemessa(ini.ReadInteger(S, u"CNAB", atual) == 0 ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400);
  }
  // This value and the two versions below are only held here, with 0 for "not given"; they are
  // applied after the bank has been selected.
  const int correspondente = ini.ReadInteger(S, u"NumeroCorrespondente", 0);
  const int versaoArquivo = ini.ReadInteger(S, u"VersaoArquivo", 0);
  const int versaoLote = ini.ReadInteger(S, u"VersaoLote", 0);
  const std::u16string local = ini.ReadString(S, u"LocalPagamento", u"");
  // An empty key does not wipe the payment place already set.
  if (!local.empty()) banco.SetLocalPagamento(local);
  banco.SetCIP(ini.ReadString(S, u"CIP", banco.CIP()));
  // Testing for the key tells an empty prefix from a missing one: the empty one clears the prefix,
  // the missing one keeps it.
  if (ini.ValueExists(S, u"PrefixArqRemessa")) b.SetPrefixArqRemessa(ini.ReadString(S, u"PrefixArqRemessa", {}));
  if (ini.ValueExists(S, u"Homologacao")) b.SetHomologacao(ini.ReadBool(S, u"Homologacao", b.Homologacao()));
  if (ini.ValueExists(S, u"ImprimirMensagemPadrao"))
    b.SetImprimirMensagemPadrao(ini.ReadBool(S, u"ImprimirMensagemPadrao", b.ImprimirMensagemPadrao()));
  if (ini.ValueExists(S, u"LeCedenteRetorno"))
    b.SetLeCedenteRetorno(ini.ReadBool(S, u"LeCedenteRetorno", b.LeCedenteRetorno()));
  if (ini.ValueExists(S, u"LerNossoNumeroCompleto"))
    b.SetLerNossoNumeroCompleto(ini.ReadBool(S, u"LerNossoNumeroCompleto", b.LerNossoNumeroCompleto()));
  if (ini.ValueExists(S, u"RemoveAcentosArqRemessa"))
    b.SetRemoveAcentosArqRemessa(ini.ReadBool(S, u"RemoveAcentosArqRemessa", b.RemoveAcentosArqRemessa()));

  // The kind decides when it is 1 or more, and Numero is then ignored. With IndiceZuvo=0 and a
  // positive Numero the kind is looked up by number. With neither, the bank selected earlier
  // stays.
  if (indice >= 1) {
    // A kind outside the list of banks names no bank at all.
    TZuvoTipoCobranca tipo;
    // A bad kind stops the reading even when Numero holds a usable bank: falling back to it could
    // issue titles for a bank other than the one asked for.
    if (!TryEnumFromOrdinal(indice, tipo)) throw Exception(ZuvoStr(kSemBanco));
    banco.SetTipoCobranca(tipo);
  } else if (numero > 0) {
    banco.SetTipoCobranca(b.GetTipoCobranca(numero, u""));
  }
  // Covers each route through the selection, including a file that names no bank while none was
  // selected before. Past this line the bank has a name of its own.
  if (SemBanco(b)) throw Exception(ZuvoStr(kSemBanco));

  // Held by the layout object: read now, so that they go to the bank just selected.
  const std::u16string orientacoes = LerLinhas(ini, S, u"OrientacoesBanco", banco.OrientacoesBanco().Text());
  // An empty key leaves the bank's own guidance text; a missing key arrives here with the current
  // text, which is set again.
  if (!orientacoes.empty()) banco.OrientacoesBanco().SetText(orientacoes);
  banco.SetCasasDecimaisMoraJuros(ini.ReadInteger(S, u"CasasDecimaisMoraJuros", banco.CasasDecimaisMoraJuros()));
  banco.SetDensidadeGravacao(ini.ReadString(S, u"DensidadeGravacao", banco.DensidadeGravacao()));
  // Zero or less means no override for this and the two versions below, so the values of the
  // selected bank stay in force.
  if (correspondente > 0) banco.SetNumeroCorrespondente(correspondente);
  if (versaoArquivo > 0) banco.SetLayoutVersaoArquivo(versaoArquivo);
  if (versaoLote > 0) banco.SetLayoutVersaoLote(versaoLote);
}

// Missing keys keep the account data the beneficiary already has.
void LerConta(TZuvoBoleto& b, const TMemIniFile& ini) {
  constexpr sv S = u"CONTA";
  TZuvoCedente& c = b.Cedente();
  c.SetConta(ini.ReadString(S, u"Conta", c.Conta()));
  c.SetContaDigito(ini.ReadString(S, u"DigitoConta", c.ContaDigito()));
  c.SetAgencia(ini.ReadString(S, u"Agencia", c.Agencia()));
  c.SetAgenciaDigito(ini.ReadString(S, u"DigitoAgencia", c.AgenciaDigito()));
  // Runs after LerCedente, so of the two sections that may carry this digit the account section
  // has the last word.
  c.SetDigitoVerificadorAgenciaConta(
      ini.ReadString(S, u"DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta()));
}

// Fills two objects: the credentials go to the beneficiary, while environment, SSL library and
// certificate files go to the component's web-service configuration.
void LerWebService(TZuvoBoleto& b, const TMemIniFile& ini) {
  constexpr sv S = u"WEBSERVICE";
  TZuvoCedenteWS& ws = b.Cedente().CedenteWS();
  ws.SetClientID(ini.ReadString(S, u"ClientID", ws.ClientID()));
  ws.SetClientSecret(ini.ReadString(S, u"ClientSecret", ws.ClientSecret()));
  ws.SetKeyUser(ini.ReadString(S, u"KeyUser", ws.KeyUser()));
  ws.SetIndicadorPix(ini.ReadBool(S, u"IndicadorPix", ws.IndicadorPix()));
  ws.SetScope(ini.ReadString(S, u"Scope", ws.Scope()));
  TZuvoWebService& servico = b.Configuracoes().WebService();
  const int ambiente = ini.ReadInteger(S, u"Ambiente", static_cast<int>(servico.Ambiente()));
  // Only the two named environments are accepted, and before the cast. Another number keeps the
  // current one, so a mistyped key cannot switch between production and homologation.
  if (ambiente == static_cast<int>(TZuvoAmbiente::taProducao) ||
      ambiente == static_cast<int>(TZuvoAmbiente::taHomologacao))
    servico.SetAmbiente(static_cast<TZuvoAmbiente>(ambiente));
  servico.SetSSLHttpLib(ini.ReadInteger(S, u"SSLHttpLib", servico.SSLHttpLib()));
  // For the three certificate files an existing but empty key clears the path, while a missing one
  // leaves it.
  if (ini.ValueExists(S, u"ArquivoCRT")) servico.SetArquivoCRT(ini.ReadString(S, u"ArquivoCRT", {}));
  if (ini.ValueExists(S, u"ArquivoKEY")) servico.SetArquivoKEY(ini.ReadString(S, u"ArquivoKEY", {}));
  if (ini.ValueExists(S, u"ArquivoPFX")) servico.SetArquivoPFX(ini.ReadString(S, u"ArquivoPFX", {}));
}

// Expects a title just created by LerTitulos. Missing keys take either a fixed default or the
// value the new title already has, so nothing is carried over from the title read before. An
// amount out of range throws halfway through, and the caller then removes the title.
void LerTitulo(const TMemIniFile& ini, sv S, TZuvoTitulo& t) {
  const std::u16string mensagem = LerLinhas(ini, S, u"Mensagem", u"");
  const std::u16string detalhamento = LerLinhas(ini, S, u"Detalhamento", u"");
  const std::u16string informativo = LerLinhas(ini, S, u"Informativo", u"");
  TZuvoSacado& sacado = t.Sacado();
  t.SetAceite(LerEnum(ini, S, u"Aceite", TZuvoAceiteTitulo::atNao));
  sacado.SetPessoa(LerEnum(ini, S, u"Sacado.Pessoa", TZuvoPessoa::pOutras));
  t.OcorrenciaOriginal().SetTipo(
      LerEnum(ini, S, u"OcorrenciaOriginal.TipoOcorrencia", TZuvoTipoOcorrencia::toRemessaRegistrar));
  t.SetTipoDiasProtesto(LerEnum(ini, S, u"TipoDiasProtesto", TZuvoTipoDiasIntrucao::diCorridos));
  t.SetTipoDiasNegativacao(LerEnum(ini, S, u"TipoDiasNegativacao", TZuvoTipoDiasIntrucao::diCorridos));
  t.SetTipoImpressao(LerEnum(ini, S, u"TipoImpressao", TZuvoTipoImpressao::tipNormal));
  t.SetTipoDesconto(LerEnum(ini, S, u"TipoDesconto", TZuvoTipoDesconto::tdNaoConcederDesconto));
  t.SetTipoDesconto2(LerEnum(ini, S, u"TipoDesconto2", TZuvoTipoDesconto::tdNaoConcederDesconto));
  t.SetCarteiraEnvio(LerEnum(ini, S, u"CarteiraEnvio", TZuvoCarteiraEnvio::tceCedente));
  t.SetMultaValorFixo(ini.ReadBool(S, u"MultaValorFixo", false));
  t.SetCodigoNegativacao(LerEnum(ini, S, u"CodigoNegativacao", TZuvoCodigoNegativacao::cnNaoProtestar));
  const std::u16string local = ini.ReadString(S, u"LocalPagamento", u"");
  // Read once, so that the dates missing from the file get the same moment even when midnight
  // passes between the calls.
  const TDateTime agora = Now();
  t.SetVencimento(ini.ReadDate(S, u"Vencimento", agora));
  t.SetDataDocumento(ini.ReadDate(S, u"DataDocumento", agora));
  t.SetDataProcessamento(ini.ReadDate(S, u"DataProcessamento", agora));
  // Dates that are optional for a title default to 0, meaning none was given, where the three
  // above default to the current moment.
  t.SetDataAbatimento(ini.ReadDate(S, u"DataAbatimento", 0));
  t.SetDataDesconto(ini.ReadDate(S, u"DataDesconto", 0));
  t.SetDataMoraJuros(ini.ReadDate(S, u"DataMoraJuros", 0));
  t.SetDataMulta(ini.ReadDate(S, u"DataMulta", 0));
  // Days win over a date: the date is read only when no days were given.
  t.SetDiasDeProtesto(ini.ReadInteger(S, u"DiasDeProtesto", 0));
  if (t.DiasDeProtesto() == 0) t.SetDataProtesto(ini.ReadDate(S, u"DataProtesto", 0));
  t.SetDiasDeNegativacao(ini.ReadInteger(S, u"DiasDeNegativacao", 0));
  if (t.DiasDeNegativacao() == 0) t.SetDataNegativacao(ini.ReadDate(S, u"DataNegativacao", 0));
  t.SetDataBaixa(ini.ReadDate(S, u"DataBaixa", 0));
  t.SetDataLimitePagto(ini.ReadDate(S, u"DataLimitePagto", 0));
  // A text of blanks counts as not given and leaves the title's own payment place; any other text
  // is stored untrimmed.
  if (!Trim(local).empty()) t.SetLocalPagamento(local);
  t.SetNumeroDocumento(ini.ReadString(S, u"NumeroDocumento", t.NumeroDocumento()));
  t.SetEspecieDoc(ini.ReadString(S, u"Especie", t.EspecieDoc()));
  // The wallet first: the bank's maximum nosso número size may depend on it.
  t.SetCarteira(Trim(ini.ReadString(S, u"Carteira", u"")));
  t.SetNossoNumero(ini.ReadString(S, u"NossoNumero", u""));
  t.SetValorDocumento(LerValor(ini, S, u"ValorDocumento", t.ValorDocumento()));
  sacado.SetNomeSacado(ini.ReadString(S, u"Sacado.NomeSacado", u""));
  // A document or postal code loses its mask, never a letter: an alphanumeric CNPJ keeps its
  // letters even mistyped, and a letter in a CPF or a CEP stays for the title's checks to refuse,
  // where reduced to its digits it would be another number.
  const std::u16string documento = ini.ReadString(S, u"Sacado.CNPJCPF", u"");
  const std::u16string cnpj = CNPJAlfanumerico(documento);
  // An empty answer from CNPJAlfanumerico sends the text down the other route, where only the mask
  // is taken off.
  sacado.SetCNPJCPF(cnpj.empty() ? SemMascara(documento) : cnpj);
  sacado.SetLogradouro(ini.ReadString(S, u"Sacado.Logradouro", u""));
  sacado.SetNumero(ini.ReadString(S, u"Sacado.Numero", u""));
  sacado.SetBairro(ini.ReadString(S, u"Sacado.Bairro", u""));
  sacado.SetComplemento(ini.ReadString(S, u"Sacado.Complemento", u""));
  sacado.SetCidade(ini.ReadString(S, u"Sacado.Cidade", u""));
  sacado.SetUF(ini.ReadString(S, u"Sacado.UF", u""));
  sacado.SetCEP(SemMascara(ini.ReadString(S, u"Sacado.CEP", u"")));
  sacado.SetEmail(ini.ReadString(S, u"Sacado.Email", sacado.Email()));
  t.SetEspecieMod(ini.ReadString(S, u"EspecieMod", t.EspecieMod()));
  // The texts read at the top replace the whole list, so a missing key leaves it without lines.
  t.Mensagem().SetText(mensagem);
  t.Informativo().SetText(informativo);
  t.Detalhamento().SetText(detalhamento);
  t.SetInstrucao1(ini.ReadString(S, u"Instrucao1", t.Instrucao1()));
  t.SetInstrucao2(ini.ReadString(S, u"Instrucao2", t.Instrucao2()));
  t.SetInstrucao3(ini.ReadString(S, u"Instrucao3", t.Instrucao3()));
  t.SetTotalParcelas(ini.ReadInteger(S, u"TotalParcelas", t.TotalParcelas()));
  t.SetParcela(ini.ReadInteger(S, u"Parcela", t.Parcela()));
  t.SetValorAbatimento(LerValor(ini, S, u"ValorAbatimento", t.ValorAbatimento()));
  t.SetValorDesconto(LerValor(ini, S, u"ValorDesconto", t.ValorDesconto()));
  t.SetValorMoraJuros(LerValor(ini, S, u"ValorMoraJuros", t.ValorMoraJuros()));
  t.SetValorIOF(LerValor(ini, S, u"ValorIOF", t.ValorIOF()));
  t.SetValorOutrasDespesas(LerValor(ini, S, u"ValorOutrasDespesas", t.ValorOutrasDespesas()));
  t.SetSeuNumero(ini.ReadString(S, u"SeuNumero", t.SeuNumero()));
  t.SetPercentualMulta(ini.ReadFloat(S, u"PercentualMulta", t.PercentualMulta()));
  t.SetCodigoMora(ini.ReadString(S, u"CodigoMora", u"1"));
  t.SetCodigoMoraJuros(LerEnum(ini, S, u"CodigoMoraJuros", TZuvoCodigoJuros::cjIsento));
  t.SetCodigoGeracao(ini.ReadString(S, u"CodigoGeracao", u"2"));
  t.SetCompetencia(ini.ReadString(S, u"Competencia", t.Competencia()));
  t.SetArquivoLogoEmp(ini.ReadString(S, u"ArquivoLogoEmp", t.ArquivoLogoEmp()));
  t.SetVerso(ini.ReadBool(S, u"Verso", false));
  TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista();
  avalista.SetPessoa(LerEnum(ini, S, u"Sacado.SacadoAvalista.Pessoa", TZuvoPessoa::pOutras));
  avalista.SetNomeAvalista(ini.ReadString(S, u"Sacado.SacadoAvalista.NomeAvalista", u""));
  // The document and the postal code of the avalista are handed over as read; the mask is taken
  // off only for the payer's.
  avalista.SetCNPJCPF(ini.ReadString(S, u"Sacado.SacadoAvalista.CNPJCPF", u""));
  avalista.SetLogradouro(ini.ReadString(S, u"Sacado.SacadoAvalista.Logradouro", u""));
  avalista.SetNumero(ini.ReadString(S, u"Sacado.SacadoAvalista.Numero", u""));
  avalista.SetComplemento(ini.ReadString(S, u"Sacado.SacadoAvalista.Complemento", u""));
  avalista.SetBairro(ini.ReadString(S, u"Sacado.SacadoAvalista.Bairro", u""));
  avalista.SetCidade(ini.ReadString(S, u"Sacado.SacadoAvalista.Cidade", u""));
  avalista.SetUF(ini.ReadString(S, u"Sacado.SacadoAvalista.UF", u""));
  avalista.SetCEP(ini.ReadString(S, u"Sacado.SacadoAvalista.CEP", u""));
  avalista.SetEmail(ini.ReadString(S, u"Sacado.SacadoAvalista.Email", u""));
  avalista.SetFone(ini.ReadString(S, u"Sacado.SacadoAvalista.Fone", u""));
  avalista.SetInscricaoNr(ini.ReadString(S, u"Sacado.SacadoAvalista.InscricaoNr", u""));
  // Gathered in a local object and handed over at once: a title without QrCode keys gets one whose
  // three fields were set to empty.
  TZuvoBoletoPIXQRCode qrCode;
  qrCode.Setemv(ini.ReadString(S, u"QrCode.emv", u""));
  qrCode.Seturl(ini.ReadString(S, u"QrCode.url", u""));
  qrCode.SettxId(ini.ReadString(S, u"QrCode.txId", u""));
  t.SetQrCode(qrCode);
  t.SetTipoPagamento(LerEnum(ini, S, u"TipoPagamento", TTipo_Pagamento::tpNao_Aceita_Valor_Divergente));
  t.SetQtdePagamentoParcial(ini.ReadInteger(S, u"QtdePagamentoParcial", 0));
  t.SetQtdeParcelas(ini.ReadInteger(S, u"QtdeParcelas", 0));
  t.SetValorMinPagamento(LerValor(ini, S, u"ValorMinPagamento", t.ValorMinPagamento()));
  t.SetValorMaxPagamento(LerValor(ini, S, u"ValorMaxPagamento", t.ValorMaxPagamento()));
  // The percentage limits are Currency and pass through LerValor, with its refusal of numbers out
  // of range. PercentualMulta above is read as a plain floating-point number without that check.
  t.SetPercentualMinPagamento(LerValor(ini, S, u"PercentualMinPagamento", t.PercentualMinPagamento()));
  t.SetPercentualMaxPagamento(LerValor(ini, S, u"PercentualMaxPagamento", t.PercentualMaxPagamento()));
}

// Sections NFe<I>-1, NFe<I>-2, ... until one without a key. The section NFe<I> itself, when it
// holds a key of its own, is the first invoice; each section is read once.
void LerNotasFiscais(const TMemIniFile& ini, int indice, TZuvoTitulo& t) {
  // The number is that of the title: NFe2-1 holds an invoice of the second title. A first title
  // read from the section Titulo still has the number 1, so its invoices are under NFe1.
  const std::u16string base = u"NFe" + IntToStr(indice);
  // A series has to start at NFe<I> or at NFe<I>-1; sections that begin at -2 are not found.
  if (!ini.SectionExists(base) && !ini.SectionExists(base + u"-1")) return;
  auto ler = [&](const std::u16string& secao) {
    // "FIM" is the answer for a missing section or key. Testing it before the invoice is created
    // keeps empty invoices out of the title's list.
    const std::u16string chave = ini.ReadString(secao, u"ChaveNFe", u"FIM");
    if (chave == u"FIM" || chave.empty()) return false;
    TZuvoDadosNFe& nota = t.CriarNFeNaLista();
    nota.SetNumNFe(ini.ReadString(secao, u"NumNFe", u""));
    // An amount out of range throws with the invoice already in the list; LerTitulos then discards
    // the whole title, invoices included.
    nota.SetValorNFe(LerValor(ini, secao, u"ValorNFe", Currency{}));
    nota.SetEmissaoNFe(ini.ReadDate(secao, u"EmissaoNFe", 0));
    nota.SetChaveNFe(chave);
    return true;
  };
  // The answer is not looked at: the numbered sections are tried whether or not this one held an
  // invoice. With keys in NFe1, NFe1-1 and NFe1-2 the title gets three invoices, in that order.
  ler(base);
  // The call in the condition does the reading and its answer ends the loop, so the body is empty.
  // A gap ends the series: after NFe1-1, a missing NFe1-2 hides NFe1-3.
  for (int j = 1; ler(base + u"-" + IntToStr(j)); ++j) {
  }
}

// Titles from the sections Titulo1, Titulo2, ... (the first may be Titulo) until one without a
// document number; answers how many were read.
int LerTitulos(TZuvoBoleto& b, const TMemIniFile& ini) {
  // Leaving here, ahead of the bank check, lets a file with configuration only be read while no
  // bank is selected.
  if (!ini.SectionExists(u"Titulo") && !ini.SectionExists(u"Titulo1")) return 0;
  // Checked before the first title is created, so a refusal leaves the list untouched.
  if (SemBanco(b)) throw Exception(ZuvoStr(kSemBanco));
  int lidos = 0;
  for (int i = 1;; ++i) {
    std::u16string secao = u"Titulo" + IntToStr(i);
    // The default doubles as the end mark. Only that mark ends the loop: a document number that is
    // present but empty does not.
    std::u16string numero = ini.ReadString(secao, u"NumeroDocumento", u"FIM");
    // The unnumbered section is tried only in the first round and only when Titulo1 has no
    // document number, so of the two just one is read. The next round goes on with Titulo2.
    if (i == 1 && numero == u"FIM") {
      secao = u"Titulo";
      numero = ini.ReadString(secao, u"NumeroDocumento", u"FIM");
    }
    // Numbering must have no gaps: with Titulo1 and Titulo3 only the first is read.
    if (numero == u"FIM") break;
    // The title joins the component's list before it is filled, which is why a failure below has
    // to take it out again.
    TZuvoTitulo& titulo = b.CriarTituloNaLista();
    try {
      LerTitulo(ini, secao, titulo);
      LerNotasFiscais(ini, i, titulo);
    } catch (...) {
      // A half-filled title must not stay in the list: the next remittance would send it.
      TListadeBoletos& lista = b.ListadeBoletos();
      // Found by its address, so the removal hits this title even when the list already held
      // others before the call.
      const int posicao = lista.IndexOf(&titulo);
      if (posicao >= 0) lista.Delete(posicao);
      // The error goes on to the caller and ends the reading. Titles completed in earlier rounds
      // stay in the list.
      throw;
    }
    ++lidos;
  }
  return lidos;
}

void LerConsultaAPI(TZuvoBoleto& b, const TMemIniFile& ini) {
  constexpr sv S = u"ConsultaAPI";
  TZuvoBoletoWSFiltroConsulta& filtro = b.Configuracoes().WebService().Filtro();
  // Emptied before the checks: a query refused below leaves no filter from an earlier one behind.
  filtro.Clear();
  // A missing key and a written 0 read alike, and both are refused.
  if (ini.ReadString(S, u"IndicadorSituacaoBoleto", u"0") == u"0")
    throw Exception(ZuvoStr(u"Nenhum Indicador de Situacao definido para consulta!"));
  filtro.SetIndicadorSituacaoBoleto(
      LerEnum(ini, S, u"IndicadorSituacaoBoleto", TZuvoIndicadorSituacaoBoleto::isbNenhum));

  // The start dates are kept as text, with "0" for a missing one, so that the check below can tell
  // whether a start was given at all.
  const std::u16string inicioMovimento = Trim(ini.ReadString(S, u"DataInicioMovimento", u"0"));
  const std::u16string inicioVencimento = Trim(ini.ReadString(S, u"DataInicioVencimento", u"0"));
  const std::u16string inicioRegistro = Trim(ini.ReadString(S, u"DataInicioRegistro", u"0"));
  // One start date is enough; the query is refused only when the three are missing or 0.
  if (inicioMovimento == u"0" && inicioVencimento == u"0" && inicioRegistro == u"0")
    throw Exception(ZuvoStr(u"Nenhuma Data Definida para Consulta!"));
  // A text that is no date, the "0" mark among them, gives the zero date and does not throw.
  auto data = [](const std::u16string& texto) {
    TDateTime d = 0;
    return TryStrToDate(texto, d) ? d : TDateTime{0};
  };
  auto periodo = [&](TZuvoDataPeriodo& p, const std::u16string& inicio, sv chaveFinal) {
    p.SetDataInicio(data(inicio));
    // The start text is the default for the end, so a start given alone becomes a period of one
    // day.
    p.SetDataFinal(data(Trim(ini.ReadString(S, chaveFinal, inicio))));
  };
  periodo(filtro.DataMovimento(), inicioMovimento, u"DataFinalMovimento");
  periodo(filtro.DataVencimento(), inicioVencimento, u"DataFinalVencimento");
  periodo(filtro.DataRegistro(), inicioRegistro, u"DataFinalRegistro");
  filtro.SetCnpjCpfPagador(ini.ReadString(S, u"cnpjCpfPagador", u""));
  filtro.SetContaCaucao(ini.ReadInteger(S, u"ContaCaucao", 0));
  filtro.SetCodigoEstadoTituloCobranca(ini.ReadInteger(S, u"CodigoEstadoTituloCobranca", 0));
  filtro.SetModalidadeCobranca(ini.ReadInteger(S, u"ModalidadeCobranca", 0));
  filtro.SetCarteira(ini.ReadInteger(S, u"Carteira", 0));
  filtro.SetCarteiraVariacao(ini.ReadInteger(S, u"CarteiraVariacao", 0));
  filtro.SetIndiceContinuidade(ini.ReadInteger(S, u"IndiceContinuidade", 0));
}

// ---- Writing ----

void CarregarSeExistir(TMemIniFile& ini, const std::u16string& arquivo) {
  // A file that does not exist leaves the INI empty and is no error. One that exists becomes the
  // base, so sections and keys the writers do not touch come through unchanged.
  if (FileExists(arquivo)) ini.SetStrings(LoadLinesFromFile(arquivo));
}

// Sets its keys in an INI that the callers have first loaded from the target file: same-named
// values are replaced and the others stay. GravarArqIni and GravarConfiguracao both use it, so a
// key added here reaches both outputs.
void GravarConfiguracaoIni(TZuvoBoleto& b, TMemIniFile& ini) {
  constexpr sv CEDENTE = u"CEDENTE", CONTA = u"CONTA", BANCO = u"BANCO", WEBSERVICE = u"WEBSERVICE";
  TZuvoCedente& c = b.Cedente();
  TZuvoBanco& banco = b.Banco();
  ini.WriteString(CEDENTE, u"CNPJCPF", c.CNPJCPF());
  ini.WriteString(CEDENTE, u"Nome", c.Nome());
  ini.WriteString(CEDENTE, u"FantasiaCedente", c.FantasiaCedente());
  ini.WriteString(CEDENTE, u"Logradouro", c.Logradouro());
  ini.WriteString(CEDENTE, u"Numero", c.NumeroRes());
  ini.WriteString(CEDENTE, u"Complemento", c.Complemento());
  ini.WriteString(CEDENTE, u"Bairro", c.Bairro());
  ini.WriteString(CEDENTE, u"Cidade", c.Cidade());
  ini.WriteString(CEDENTE, u"UF", c.UF());
  ini.WriteString(CEDENTE, u"CEP", c.CEP());
  ini.WriteString(CEDENTE, u"Telefone", c.Telefone());
  ini.WriteString(CEDENTE, u"CodigoCedente", c.CodigoCedente());
  ini.WriteString(CEDENTE, u"MODALIDADE", c.Modalidade());
  ini.WriteString(CEDENTE, u"CODTRANSMISSAO", c.CodigoTransmissao());
  ini.WriteString(CEDENTE, u"CONVENIO", c.Convenio());

  ini.WriteString(CONTA, u"Conta", c.Conta());
  ini.WriteString(CONTA, u"DigitoConta", c.ContaDigito());
  ini.WriteString(CONTA, u"Agencia", c.Agencia());
  ini.WriteString(CONTA, u"DigitoAgencia", c.AgenciaDigito());
  // Written to the account section alone, the one whose value prevails when the configuration is
  // read.
  ini.WriteString(CONTA, u"DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta());

  // Enumerations go out as ordinals, the form LerEnum takes back. Inserting a value in the middle
  // of one of them would change the meaning of files already written.
  ini.WriteInteger(CEDENTE, u"CaracTitulo", Ord(c.CaracTitulo()));
  // As the reader takes it: the ordinal, one less than the stored value.
  ini.WriteInteger(CEDENTE, u"TipoDocumento", static_cast<int>(c.TipoDocumento()) - 1);
  ini.WriteInteger(CEDENTE, u"TipoCarteira", Ord(c.TipoCarteira()));
  ini.WriteInteger(CEDENTE, u"TipoInscricao", Ord(c.TipoInscricao()));
  ini.WriteInteger(CEDENTE, u"IdentDistribuicao", Ord(c.IdentDistribuicao()));
  ini.WriteInteger(CEDENTE, u"ResponEmissao", Ord(c.ResponEmissao()));
  ini.WriteString(CEDENTE, u"Operacao", c.Operacao());
  ini.WriteString(CEDENTE, u"PIX.Chave", c.PIX().Chave);
  ini.WriteInteger(CEDENTE, u"PIX.TipoChavePIX", static_cast<int>(c.PIX().TipoChave));

  // Number and kind are both written; on reading, the kind prevails when it is 1 or more and the
  // number serves otherwise.
  ini.WriteInteger(BANCO, u"Numero", banco.Numero());
  ini.WriteInteger(BANCO, u"IndiceZuvo", Ord(banco.TipoCobranca()));
  ini.WriteInteger(BANCO, u"NumeroCorrespondente", banco.NumeroCorrespondente());
  ini.WriteInteger(BANCO, u"VersaoArquivo", banco.LayoutVersaoArquivo());
  ini.WriteInteger(BANCO, u"VersaoLote", banco.LayoutVersaoLote());
  // Joined with "|" because a line break would cut the value short; LerLinhas splits it again.
  ini.WriteString(BANCO, u"OrientacoesBanco", JuntarLinhas(banco.OrientacoesBanco()));
  ini.WriteString(BANCO, u"LocalPagamento", banco.LocalPagamento());
  ini.WriteInteger(BANCO, u"CasasDecimaisMoraJuros", banco.CasasDecimaisMoraJuros());
  ini.WriteString(BANCO, u"DensidadeGravacao", banco.DensidadeGravacao());
  ini.WriteString(BANCO, u"CIP", banco.CIP());
  ini.WriteString(BANCO, u"PrefixArqRemessa", b.PrefixArqRemessa());
  // The same 0 for c240 and 1 for c400 that LerBanco expects; the two must change together.
  ini.WriteInteger(BANCO, u"CNAB", b.LayoutRemessa() == TZuvoLayoutRemessa::c240 ? 0 : 1);
  ini.WriteBool(BANCO, u"Homologacao", b.Homologacao());
  ini.WriteBool(BANCO, u"ImprimirMensagemPadrao", b.ImprimirMensagemPadrao());
  ini.WriteBool(BANCO, u"LeCedenteRetorno", b.LeCedenteRetorno());
  ini.WriteBool(BANCO, u"LerNossoNumeroCompleto", b.LerNossoNumeroCompleto());
  ini.WriteBool(BANCO, u"RemoveAcentosArqRemessa", b.RemoveAcentosArqRemessa());

  const TZuvoCedenteWS& ws = c.CedenteWS();
  const TZuvoWebService& servico = b.Configuracoes().WebService();
  ini.WriteString(WEBSERVICE, u"ClientID", ws.ClientID());
  ini.WriteString(WEBSERVICE, u"ClientSecret", ws.ClientSecret());
  ini.WriteString(WEBSERVICE, u"KeyUser", ws.KeyUser());
  ini.WriteBool(WEBSERVICE, u"IndicadorPix", ws.IndicadorPix());
  ini.WriteString(WEBSERVICE, u"Scope", ws.Scope());
  ini.WriteInteger(WEBSERVICE, u"Ambiente", static_cast<int>(servico.Ambiente()));
  ini.WriteInteger(WEBSERVICE, u"SSLHttpLib", servico.SSLHttpLib());
}

// Writes the titles in list order, one section each, numbered from 1. A list without titles adds
// nothing.
void GravarTitulosIni(TZuvoBoleto& b, TMemIniFile& ini) {
  int n = 0;
  for (const auto& item : b.ListadeBoletos()) {
    TZuvoTitulo& t = *item;
    const std::u16string S = u"Titulo" + IntToStr(++n);
    auto valor = [&](sv chave, Currency v) { ini.WriteString(S, chave, CurrToStrGeneral(v)); };
    // LerTitulo reads the name from Sacado.NomeSacado, so it does not come back when this section
    // is used as input.
    ini.WriteString(S, u"Sacado.Nome", t.Sacado().NomeSacado());
    ini.WriteString(S, u"Sacado.CNPJCPF", t.Sacado().CNPJCPF());
    ini.WriteDate(S, u"Vencimento", t.Vencimento());
    ini.WriteDate(S, u"DataDocumento", t.DataDocumento());
    ini.WriteString(S, u"NumeroDocumento", t.NumeroDocumento());
    ini.WriteDate(S, u"DataProcessamento", t.DataProcessamento());
    ini.WriteString(S, u"NossoNumero", t.NossoNumero());
    ini.WriteString(S, u"Carteira", t.Carteira());
    valor(u"ValorDocumento", t.ValorDocumento());
    ini.WriteDate(S, u"DataOcorrencia", t.DataOcorrencia());
    ini.WriteDate(S, u"DataCredito", t.DataCredito());
    ini.WriteDate(S, u"DataBaixa", t.DataBaixa());
    ini.WriteDate(S, u"DataMoraJuros", t.DataMoraJuros());
    valor(u"ValorDespesaCobranca", t.ValorDespesaCobranca());
    valor(u"ValorAbatimento", t.ValorAbatimento());
    valor(u"ValorDesconto", t.ValorDesconto());
    valor(u"ValorMoraJuros", t.ValorMoraJuros());
    valor(u"ValorIOF", t.ValorIOF());
    valor(u"ValorOutrasDespesas", t.ValorOutrasDespesas());
    valor(u"ValorOutrosCreditos", t.ValorOutrosCreditos());
    valor(u"ValorRecebido", t.ValorRecebido());
    ini.WriteString(S, u"SeuNumero", t.SeuNumero());
    // Goes out as the text EnumName gives, under a key of its own; LerTitulo takes an ordinal from
    // OcorrenciaOriginal.TipoOcorrencia instead.
    ini.WriteString(S, u"CodTipoOcorrencia", EnumName(t.OcorrenciaOriginal().Tipo()));
    ini.WriteString(S, u"DescricaoTipoOcorrencia", t.OcorrenciaOriginal().Descricao());
    const TStringList& motivos = t.DescricaoMotivoRejeicaoComando();
    // The list counts from 0 and the keys from 1: the first reason goes to MotivoRejeicao1.
    // Without reasons no such key is written.
    for (int k = 0; k < motivos.Count(); ++k)
      ini.WriteString(S, u"MotivoRejeicao" + IntToStr(k + 1), motivos[k]);
  }
}

}  // namespace

// Applies the sections in a fixed order, whatever their order in the file, because the titles need
// the bank already selected. An error ends the reading, but the sections applied before it keep
// their effect on the component.
bool TZuvoBoleto::LerArqIni(const std::u16string& AIniBoletos) {
  TMemIniFile ini;
  LerIniArquivoOuString(AIniBoletos, ini);
  bool lido = false;
  // The test matters beyond the answer: called without its section, LerCedente would clear the PIX
  // key.
  if (ini.SectionExists(u"Cedente")) {
    LerCedente(*this, ini);
    lido = true;
  }
  // Without this test a file that has no bank section would be refused by LerBanco while no bank
  // is selected.
  if (ini.SectionExists(u"Banco")) {
    LerBanco(*this, ini);
    lido = true;
  }
  if (ini.SectionExists(u"Conta")) {
    LerConta(*this, ini);
    lido = true;
  }
  if (ini.SectionExists(u"WEBSERVICE")) {
    LerWebService(*this, ini);
    lido = true;
  }
  // LerTitulos looks for its sections itself. A title section without a document number adds no
  // title and does not count as something read.
  if (LerTitulos(*this, ini) > 0) lido = true;
  // Comes last, so a query refused here throws with the titles of the same file already in the
  // list.
  if (ini.SectionExists(u"ConsultaAPI")) {
    LerConsultaAPI(*this, ini);
    lido = true;
  }
  // False means that nothing known was found in the input, not that a value was bad: refused
  // values arrive as exceptions.
  return lido;
}

// Saves nothing: the file at the composed path is only read as a base, and the resulting text is
// returned to the caller. With SomenteConfig the titles are left out.
std::u16string TZuvoBoleto::GravarArqIni(const std::u16string& DirIniRetorno, const std::u16string& NomeArquivo,
                                         bool SomenteConfig) {
  std::u16string arquivo = DirIniRetorno;
  // An empty folder gets no delimiter, which would turn the name into a path from the root. The
  // folder "ret" without a file name gives "ret/Retorno.ini".
  if (!arquivo.empty() && arquivo.back() != u'/') arquivo += u'/';
  arquivo += NomeArquivo.empty() ? std::u16string(u"Retorno.ini") : NomeArquivo;
  TMemIniFile ini;
  CarregarSeExistir(ini, arquivo);
  GravarConfiguracaoIni(*this, ini);
  if (!SomenteConfig) GravarTitulosIni(*this, ini);
  return ini.Text();
}

// The counterpart of GravarArqIni that does write to disk, and with the configuration only.
bool TZuvoBoleto::GravarConfiguracao(const std::u16string& DirIniRetorno, const std::u16string& NomeArquivo) {
  // The folder and the name make one path, and what that file already holds is kept: neither a
  // folder given without its delimiter nor an unrelated Retorno.ini of the current folder may
  // decide what ends up in the configuration.
  std::u16string arquivo = DirIniRetorno;
  // The delimiter goes in only between two non-empty parts: "cfg" and "conta.ini" give
  // "cfg/conta.ini", while a whole path passed as the folder with no name stays as it is.
  if (!arquivo.empty() && !NomeArquivo.empty() && arquivo.back() != u'/') arquivo += u'/';
  arquivo += NomeArquivo;
  TMemIniFile ini;
  // Has to come before the writing: the save below replaces the whole file, so what is not loaded
  // here would be lost.
  CarregarSeExistir(ini, arquivo);
  GravarConfiguracaoIni(*this, ini);
  SaveLinesToFileAnsi(arquivo, SplitTextLines(ini.Text()));
  // True is the only answer; a failure can reach the caller only as an exception.
  return true;
}

}  // namespace tavro
